#include "USER/AGENT/VW/OVCustomerManagerImageView.h"
#include "USER/AGENT/VW/OVCustomerManagerColors.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"

#include <cstdio>

std::shared_ptr<OVCustomerManagerImageView> OVCustomerManagerImageView::init() {
  auto view = std::make_shared<OVCustomerManagerImageView>();
  view->build();
  return view;
}

void OVCustomerManagerImageView::build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double padding = theme.xPadding;
  const double screenWidth = ui::Screen::mainScreen().shorterSide();
  const ui::Color grey = ovManagerCaptionColor();
  setBackgroundColor(theme.backgroundColor);

  const std::string photo = OVLocalizedString("User_Agent_Photo");
  auto title = labelWithText("", ui::Font::systemFont(12), grey, ui::TextAlignment::Left);
  ui::AttributedString titleText(photo + " (" + OVLocalizedString("User_Agent_Optional") + ")");
  ui::TextAttributes strong;
  strong.foregroundColor = theme.titleColor;
  strong.font = ui::Font::systemFont(13);
  changeWithText(titleText, photo, strong);
  title->setAttributedText(titleText);
  const ui::Size titleSize = title->intrinsicContentSize();
  title->setFrame({padding, 12, titleSize.width, titleSize.height});
  addSubview(title);

  imageNumLabel = labelWithText("", ui::Font::systemFont(12), grey, ui::TextAlignment::Right);
  const double width = screenWidth - 2 * padding;
  imageNumLabel->setFrame({width / 2, title->frame().midY() - 8, width / 2 - 15, 16});
  addSubview(imageNumLabel);

  // p + 15 by p + 20, p a third of what is left after the margins.
  const double p = (screenWidth - 4 * padding - 60) / 3;
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
  layout->setItemSize({p + 15, p + 20});
  layout->setMinimumLineSpacing(0);
  layout->setMinimumInteritemSpacing(0);
  const ui::Rect gridFrame{padding, title->frame().maxY() + 8, screenWidth - 4 * padding, p + 20};
  collection = std::make_shared<ui::CollectionView>(gridFrame, layout);
  collection->setContentInset({0, 4.5, 0, 4.5});
  collection->setBackgroundColor(ui::Color::hexOr("f8f8f8", theme.backgroundColor));
  collection->setCornerRadius(6);
  collection->setClipsToBounds(true);
  collection->setShowsHorizontalScrollIndicator(false);
  collection->registerClass<OVApplicationFeedbackImageCell>(OVApplicationFeedbackImageCell::cellID());
  auto self = std::static_pointer_cast<OVCustomerManagerImageView>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(std::static_pointer_cast<ui::CollectionViewDelegate>(self));
  addSubview(collection);

  // The smallest frame that holds the grid.
  setFrame({0, 0, width, gridFrame.maxY()});
  p_reload();
}

void OVCustomerManagerImageView::setImages(std::vector<OVApplicationFeedbackImageEntry> images) {
  images_ = std::move(images);
  p_reload();
}

void OVCustomerManagerImageView::p_reload() {
  char text[32];
  std::snprintf(text, sizeof text, "%zu/%zu", images_.size(), kMaxImages);
  imageNumLabel->setText(text);
  collection->reloadData();
}

ui::CollectionViewCellPtr OVCustomerManagerImageView::cellForItemAtIndexPath(ui::CollectionView& list,
                                                                            const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVApplicationFeedbackImageCell>(
      list.dequeueReusableCellWithReuseIdentifier(OVApplicationFeedbackImageCell::cellID(), path));
  const auto index = size_t(path.row);
  cell->handleWithImages(images_, int32_t(index));
  auto weak = foundation::weakSelf(this);
  cell->deleteBlock = [weak, index] {
    auto grid = weak.lock();
    if (!grid || index >= grid->images_.size()) return;
    grid->images_.erase(grid->images_.begin() + std::ptrdiff_t(index));
    grid->p_reload();
  };
  return cell;
}

void OVCustomerManagerImageView::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  if (size_t(path.row) != images_.size() || images_.size() >= kMaxImages) return;
  auto weak = foundation::weakSelf(this);
  OVUploadImageHelper::doImageSelectOnSender(
      OVRouter::currentViewController(), int(kMaxImages - images_.size()), false,
      [weak](const std::vector<ui::ImagePtr>& picked) {
        auto grid = weak.lock();
        if (!grid) return;
        for (const auto& image : picked)
          if (image) grid->images_.emplace_back(image);
        grid->p_reload();
      });
}
