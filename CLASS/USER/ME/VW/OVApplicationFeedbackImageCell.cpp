#include "USER/ME/VW/OVApplicationFeedbackImageCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

ui::Size OVApplicationFeedbackImageCell::itemSize() {
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double c = (std::min(screen.width, screen.height) - 30 - 30 - 24) / 3;
  return {c + 15, c + 20};
}

void OVApplicationFeedbackImageCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto content = contentView();
  content->setBackgroundColor(colorWithHexStringOrClear("f8f8f8"));
  imageView = std::make_shared<ui::ImageView>();
  imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  imageView->setBackgroundColor(ui::Color::whiteColor());
  imageView->setCornerRadius(8);
  imageView->setClipsToBounds(true);
  // A slot without a picture is a plain tile, under the add mark when it is the next one.
  ui::setAuditExemptions(*imageView, ui::AuditMayShowNoPicture);
  addImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_feedback_add"));
  addImageView->setAccessibilityLabel(OVLocalizedString("FeedBack_Add_Image"));
  deleteBtn = std::make_shared<ui::Button>();
  deleteBtn->setImage(ui::Image::named("icon_feedback_delete"), ui::ControlStateNormal);
  deleteBtn->setAccessibilityLabel(OVLocalizedString("Btn_Delete"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*deleteBtn, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_deleteAction();
  });
  content->addSubview(imageView);
  content->addSubview(addImageView);
  content->addSubview(deleteBtn);
  ui::makeConstraints(*imageView, [](ui::ConstraintMaker& m) {
    m.left().equalTo(7.5);
    m.right().equalTo(-7.5);
    m.top().equalTo(10);
    m.bottom().equalTo(-10);
  });
  ui::makeConstraints(*addImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{28, 28});
    m.center().equalTo(0);
  });
  ui::makeConstraints(*deleteBtn, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{25, 25});
    m.top().equalTo(0);
    m.right().equalTo(0);
  });
}

void OVApplicationFeedbackImageCell::handleWithImages(const std::vector<OVApplicationFeedbackImageEntry>& images,
                                                      int32_t currentIndex) {
  const size_t count = images.size();
  if (currentIndex >= 0 && size_t(currentIndex) < count) {
    const auto& entry = images[size_t(currentIndex)];
    if (const auto* picture = std::get_if<ui::ImagePtr>(&entry))
      imageView->setImage(*picture);
    else
      ov_setImageWithURL(imageView, std::get<std::string>(entry));
    deleteBtn->setHidden(false);
    addImageView->setHidden(true);
    return;
  }
  imageView->setImage(nullptr);
  deleteBtn->setHidden(true);
  addImageView->setHidden(currentIndex < 0 || size_t(currentIndex) != count);
}

void OVApplicationFeedbackImageCell::p_deleteAction() {
  if (deleteBlock) deleteBlock();
}
