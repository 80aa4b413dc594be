#include "HOME/VW/OVHomeTranscationCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/OVCommon.h"
#include "Foundation/Bundle.h"
#include "Foundation/WeakSelf.h"
#include "HOME/VW/OVHomeTranscationCollectionCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVHomeTranscationCell);
OV_REGISTER_TABLE_CELL(OVHomeTranscationWithLivingCell);

namespace {

// A looping animation of the named GIF resource.
std::shared_ptr<ui::ImageView> gifView(const char* name) {
  auto view = std::make_shared<ui::ImageView>();
  if (auto path = foundation::Bundle::pathForResource(name, "gif")) {
    auto frames = OVCommon::imagesFrom(path->string());
    if (!frames.empty()) view->setImage(frames.front());
    view->setAnimationImages(std::move(frames));
    view->setAnimationRepeatCount(0);
    view->startAnimating();
  }
  return view;
}

}  // namespace

void OVHomeTranscationCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  content->setBackgroundColor(theme.backgroundColor);
  backgroundContentView = std::make_shared<ui::View>();
  backgroundContentView->setBackgroundColor(theme.backgroundColor);
  backgroundContentView->setCornerRadius(8);
  backgroundContentView->setClipsToBounds(true);
  backgroundContentView->setBorderWidth(1);
  backgroundContentView->setBorderColor(theme.separatorColor);
  content->addSubview(backgroundContentView);
  const double boxHeight = classRowHeight() - classBottomMargin();
  ui::makeConstraints(*backgroundContentView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(theme.xPadding);
    make.right().equalTo(content).offset(-theme.xPadding);
    make.top().equalTo(content);
    make.height().equalTo(boxHeight);
  });

  cycle = ui::BannerCarouselView::create();
  cycle->setDirection(ui::BannerCarouselView::Direction::Vertical);
  cycle->setDraggable(false);
  cycle->setShowsPageControl(false);
  cycle->setAutoScrollInterval(5);
  backgroundContentView->addSubview(cycle);
  auto box = backgroundContentView;
  ui::makeConstraints(*cycle, [&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(box);
    make.height().equalTo(kItemHeight);
  });
  auto weak = foundation::weakSelf(this);
  cycle->setPageFactory(
      [] { return std::static_pointer_cast<ui::View>(ui::ReusableView::create<OVHomeTranscationCollectionCell>()); },
      [weak](ui::View& page, int64_t index) {
        auto self = weak.lock();
        auto* item = dynamic_cast<OVHomeTranscationCollectionCell*>(&page);
        if (!self || !item || index < 0 || size_t(index) >= self->profits_.size()) return;
        item->setModel(self->profits_[size_t(index)]);
      });
  cycle->pageTapHandler = [weak](int64_t index) {
    auto self = weak.lock();
    if (self && self->block) self->block(index);
  };
}

void OVHomeTranscationCell::setProfits(std::vector<std::shared_ptr<OVHomeProfitPost>> profits) {
  profits_ = std::move(profits);
  // Named once it has trades to open, so the loading row is not announced as the way in.
  cycle->setAccessibilityLabel(profits_.empty() ? "" : OVLocalizedString("Home_Transcation_Message"));
  if (!profits_.empty()) cycle->reloadPages(int64_t(profits_.size()));
}

void OVHomeTranscationCell::adjustWhenControllerViewWillAppera() { cycle->realign(); }

void OVHomeTranscationWithLivingCell::qrn_onInitViews() {
  OVHomeTranscationCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto box = backgroundContentView;
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor_new);
  box->addSubview(container);
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(box).offset(kItemHeight);
    make.left().right().bottom().equalTo(box);
  });
  livingContainer = std::make_shared<ui::View>();
  livingContainer->setBackgroundColor(theme.backgroundColor);
  livingContainer->setCornerRadius(4);
  livingContainer->setClipsToBounds(true);
  box->addSubview(livingContainer);
  ui::makeConstraints(*livingContainer, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(box).offset(theme.xPadding);
    make.right().equalTo(box).offset(-theme.xPadding);
    make.top().equalTo(box).offset(79);
    make.height().equalTo(43);
  });
  auto weak = foundation::weakSelf(this);
  livingContainer->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    auto self = weak.lock();
    if (self && self->livingBlock) self->livingBlock(0);
  }));

  auto strip = livingContainer;
  leftGifImageView = gifView("gif_avatar_cycle");
  leftImageView = std::make_shared<ui::ImageView>();
  leftImageView->setCornerRadius(16);
  leftImageView->setClipsToBounds(true);
  leftImageView->setBackgroundColor(theme.backgroundColor);
  rightImageView = gifView("gif_avatar_label");
  arrowImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_living_arrow"));
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(14));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setNumberOfLines(2);
  for (const ui::ViewPtr& v :
       std::vector<ui::ViewPtr>{leftGifImageView, leftImageView, rightImageView, arrowImageView, titleLabel})
    strip->addSubview(v);
  auto gif = leftGifImageView;
  auto avatar = leftImageView;
  auto label = rightImageView;
  auto arrow = arrowImageView;
  ui::makeConstraints(*leftGifImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{58, 58});
    make.left().equalTo(strip).offset(-4);
    make.centerY().equalTo(strip);
  });
  ui::makeConstraints(*leftImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{32, 32});
    make.center().equalTo(gif);
  });
  ui::makeConstraints(*rightImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{18, 18});
    make.bottom().equalTo(ui::anchor(avatar, ui::LayoutAttribute::Bottom));
    make.centerX().equalTo(ui::anchor(avatar, ui::LayoutAttribute::Right));
  });
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{18, 18});
    make.right().equalTo(strip).offset(-theme.xPadding);
    make.centerY().equalTo(strip);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(strip);
    make.left().equalTo(ui::anchor(label, ui::LayoutAttribute::Right)).offset(5);
    make.right().lessThanOrEqualTo(ui::anchor(arrow, ui::LayoutAttribute::Left)).offset(-10);
  });
}

void OVHomeTranscationWithLivingCell::setDatasource(std::vector<std::shared_ptr<OVLiveStreamingListModel>> datasource) {
  datasource_ = std::move(datasource);
  if (datasource_.empty() || !datasource_.front()) return;
  titleLabel->setText(datasource_.front()->title);
  ov_setImageWithURL(leftImageView, datasource_.front()->liveTeacherAvatar);
}
