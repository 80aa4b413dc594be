#include "HOME/VW/OVHomeWelcomeAlert.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVHomeWelcomeAlert> OVHomeWelcomeAlert::initWithImage(ui::ImagePtr image,
                                                                     std::function<void()> dismissBlock) {
  auto alert = std::make_shared<OVHomeWelcomeAlert>();
  alert->image_ = std::move(image);
  alert->setOnDismissBlock(std::move(dismissBlock));
  alert->initWithFrame({});
  return alert;
}

void OVHomeWelcomeAlert::setupViews() {
  OVBasePopup::setupViews();
  backgoundTapDismissEnable = true;
  setBackgroundColor(ui::Color::clear());
  const double w = shorterScreenSide() - 40;
  const ui::Size picture = image_ ? image_->size() : ui::Size{};
  const double ratio = picture.height > 0 ? picture.width / picture.height : 0;
  // A picture without area gets no height rather than a division by zero.
  const double h = ratio > 0 ? w / ratio : 0;
  setFrame(ui::Rect{frame().origin, {w, h + 44}});

  imageView_ = std::make_shared<ui::ImageView>(image_);
  imageView_->setFrame(ui::Rect{{0, 0}, {w, h}});
  imageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  imageView_->setClipsToBounds(true);
  imageView_->setUserInteractionEnabled(true);
  auto weak = foundation::weakSelf(this);
  imageView_->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->p_onTapImage();
  }));
  addSubview(imageView_);

  closeButton_ = std::make_shared<ui::Button>(ui::Rect{{(w - 44) / 2, h}, {44, 44}});
  closeButton_->setImage(ui::Image::named("icon_home_close"));
  closeButton_->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  ov_addEvent(*closeButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->ov_dismissPopup();
  });
  addSubview(closeButton_);
}

void OVHomeWelcomeAlert::p_onTapImage() {
  auto dismiss = onDismissBlock();
  auto tap = tapBlock_;
  ov_dismissPopup([dismiss, tap] {
    if (dismiss) dismiss();
    if (tap) tap();
  });
}
