#include "TOPUP/VW/OVApplicationUSDTReceiverTableViewCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+NEAQRCode.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "Photos/PhotoLibrary.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/Pasteboard.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVApplicationUSDTReceiverTableViewCell);

namespace {

// Outlined pill: title in the main colour, 1 pt border, 20 % fill, 10 pt either side of the title.
std::shared_ptr<ui::Button> receiverButton(const char* titleKey, std::function<void()> tap) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Color fill = theme.mainColor.withAlpha(0.2);
  const ui::Color title = theme.mainTextColorOn(ui::compositeOver(fill, theme.backgroundColor));
  auto button = ov_buttonInitWithTitle(OVLocalizedString(titleKey), title, ui::Font::systemFont(13),
                                       [tap = std::move(tap)](ui::Button&) { tap(); });
  button->setTitleColor(theme.subTitleColor, ui::ControlStateDisabled);
  button->setBorderWidth(1);
  button->setBorderColor(theme.mainColor);
  button->setBackgroundColor(fill);
  button->setCornerRadius(15);
  button->setClipsToBounds(true);
  button->setContentEdgeInsets({0, 10, 0, 10});
  return button;
}

}  // namespace

void OVApplicationUSDTReceiverTableViewCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);

  aImageView = std::make_shared<ui::ImageView>();
  aImageView->setBackgroundColor(ui::Color::whiteColor());
  saveButton = receiverButton("USDT_SaveQRCode", [weak] {
    if (auto self = weak.lock()) self->p_onSaveAction();
  });
  // Nothing to save before the code is drawn.
  saveButton->setEnabled(false);
  addresLabel = std::make_shared<ui::Label>();
  addresLabel->setTextColor(theme.titleColor);
  addresLabel->setFont(ui::Font::systemFont(14));
  addresLabel->setTextAlignment(ui::TextAlignment::Center);
  addresLabel->setNumberOfLines(1);
  addresLabel->setAdjustsFontSizeToFitWidth(true);
  addresButton = receiverButton("USDT_CopyURL", [weak] {
    if (auto self = weak.lock()) self->p_onCopytAction();
  });
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{aImageView, saveButton, addresLabel, addresButton})
    bgView->addSubview(v);

  ui::makeConstraints(*aImageView, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(15);
    make.centerX().equalTo(0);
    make.width().height().equalTo(kQRSide);
  });
  ui::makeConstraints(*saveButton, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(aImageView, ui::LayoutAttribute::Bottom)).offset(10);
    make.centerX().equalTo(0);
    make.height().equalTo(30);
  });
  ui::makeConstraints(*addresLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(saveButton, ui::LayoutAttribute::Bottom)).offset(12);
    make.left().equalTo(theme.xPadding);
    make.right().equalTo(-theme.xPadding);
    make.height().equalTo(20);
  });
  ui::makeConstraints(*addresButton, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(addresLabel, ui::LayoutAttribute::Bottom)).offset(12);
    make.centerX().equalTo(0);
    make.height().equalTo(30);
    make.bottom().equalTo(-15).priority(250);
  });
}

void OVApplicationUSDTReceiverTableViewCell::updateTxtId(const std::string& address) {
  addresLabel->setText(address);
  const double width = aImageView->bounds().width() > 0 ? aImageView->bounds().width() : kQRSide;
  auto weak = foundation::weakSelf(this);
  gd_QRCodeImageWithQRCodeImageSize(width, ui::Color::black(), ui::Color::whiteColor(), nullptr, address,
                                    [weak](ui::ImagePtr image) {
                                      auto self = weak.lock();
                                      if (!self) return;
                                      self->saveButton->setEnabled(image != nullptr);
                                      self->aImageView->setImage(std::move(image));
                                    });
}

void OVApplicationUSDTReceiverTableViewCell::p_onSaveAction() {
  auto image = aImageView->image();
  if (!image) return;
  auto weak = foundation::weakSelf(this);
  photos::PhotoLibrary::saveImage(image, [weak](const std::optional<std::string>& error) {
    if (auto self = weak.lock()) self->image(error);
  });
}

void OVApplicationUSDTReceiverTableViewCell::image(const std::optional<std::string>& didFinishSavingWithError) {
  ov_showHUDMessage(shared_from_this(), didFinishSavingWithError ? *didFinishSavingWithError
                                                                 : OVLocalizedString("Share_Save_Success"));
}

void OVApplicationUSDTReceiverTableViewCell::p_onCopytAction() {
  // No address, nothing copied and no success shown.
  if (addresLabel->text().empty()) return;
  ui::Pasteboard::generalPasteboard().setString(addresLabel->text());
  ov_showHUDMessage(shared_from_this(), OVLocalizedString("Msg_CopySuccess"));
}
