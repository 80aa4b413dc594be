#include "HOME/VW/OVBannerCell.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/ROUTER/OVRouter.h"

OV_REGISTER_TABLE_CELL(OVBannerCell);

namespace {

// The single-precision 3.35 of the page's proportions.
constexpr double kBannerRatio = static_cast<double>(3.35f);
constexpr int kPictureTag = 1, kPositionTag = 2;

}  // namespace

double OVBannerCell::bannerHeight() { return (OVBasePopup::shorterScreenSide() - 36) / kBannerRatio; }

void OVBannerCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = OVBasePopup::shorterScreenSide();
  contentView()->setBackgroundColor(theme.backgroundColor);
  bannerView = ui::BannerCarouselView::create(ui::Rect{{0, 8}, {w, bannerHeight()}});
  bannerView->setBackgroundColor(theme.backgroundColor);
  bannerView->setPageSize({w - 36, bannerHeight()});
  bannerView->setSidePageInset(9);
  bannerView->setShowsPageControl(false);
  auto weak = foundation::weakSelf(this);
  bannerView->setPageFactory(
      [weak]() -> ui::ViewPtr {
        auto self = weak.lock();
        return self ? self->p_makePage() : std::make_shared<ui::View>();
      },
      [weak](ui::View& page, int64_t index) {
        if (auto self = weak.lock()) self->p_fillPage(page, index);
      });
  bannerView->pageTapHandler = [weak](int64_t index) {
    auto self = weak.lock();
    if (!self || index < 0 || size_t(index) >= self->banners_.size()) return;
    const auto& banner = self->banners_[size_t(index)];
    if (banner && !banner->link.empty()) OVRouter::openURLString(banner->link);
  };
  contentView()->addSubview(bannerView);
  bannerView->reloadPages(0);
}

void OVBannerCell::setBanners(std::vector<std::shared_ptr<OVApplicationBannerModel>> banners) {
  banners_ = std::move(banners);
  bannerView->reloadPages(int64_t(banners_.size()));
}

// Made once per page view: the border, label and fonts; a position only changes text and picture.
ui::ViewPtr OVBannerCell::p_makePage() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto page = std::make_shared<ui::View>();
  page->setBackgroundColor(theme.backgroundColor);
  auto picture = std::make_shared<ui::ImageView>();
  picture->setTag(kPictureTag);
  picture->setContentMode(ui::ContentMode::ScaleAspectFill);
  picture->setClipsToBounds(true);
  picture->setCornerRadius(8);
  picture->setBorderColor(theme.separatorColor);
  picture->setBorderWidth(theme.separatorHeight);
  page->addSubview(picture);
  ui::makeConstraints(*picture, [&](ui::ConstraintMaker& make) { make.edges().equalTo(page); });
  // The position stands on a light chip of its own: over a picture of any colour its dark figures
  // stay readable.
  auto chip = std::make_shared<ui::View>();
  chip->setBackgroundColor(ui::Color::whiteColor().withAlpha(0.9));
  chip->setCornerRadius(10);
  picture->addSubview(chip);
  auto position = std::make_shared<ui::Label>();
  position->setTag(kPositionTag);
  position->setTextAlignment(ui::TextAlignment::Right);
  chip->addSubview(position);
  ui::makeConstraints(*chip, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(picture).offset(-8);
    make.bottom().equalTo(picture).offset(-8);
  });
  ui::makeConstraints(*position, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(chip).offset(7);
    make.right().equalTo(chip).offset(-7);
    make.top().equalTo(chip).offset(1);
    make.bottom().equalTo(chip).offset(-1);
  });
  return page;
}

void OVBannerCell::p_fillPage(ui::View& page, int64_t index) {
  if (index < 0 || size_t(index) >= banners_.size()) return;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto picture = std::dynamic_pointer_cast<ui::ImageView>(page.viewWithTag(kPictureTag));
  auto position = std::dynamic_pointer_cast<ui::Label>(page.viewWithTag(kPositionTag));
  if (picture) ov_setImageWithURL(picture, banners_[size_t(index)] ? banners_[size_t(index)]->img : std::string());
  if (!position) return;
  ui::TextAttributes number, total;
  number.font = OVCommon::numberFontWithFontName("Roboto-Medium", 17);
  number.foregroundColor = theme.themeTextColor;
  total.font = OVCommon::numberFontWithFontName("Roboto-Medium", 13);
  total.foregroundColor = theme.themeTextColor.withAlpha(0.7);
  ui::AttributedString text(std::to_string(index + 1), number);
  text.append("/" + std::to_string(banners_.size()), total);
  position->setAttributedText(std::move(text));
}
