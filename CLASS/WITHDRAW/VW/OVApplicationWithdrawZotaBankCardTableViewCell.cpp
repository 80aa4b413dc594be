#include "WITHDRAW/VW/OVApplicationWithdrawZotaBankCardTableViewCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaBankCardModel.h"

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawZotaBankCardTableViewCell);
OV_REGISTER_TABLE_CELL(OVApplicationWithdrawZotaAddBankCardTableViewCell);

namespace {

using A = ui::LayoutAttribute;

// What the card row shows before it is given a card.
constexpr const char* kSampleHolderNameKey = "Open_Data_RealName";
constexpr const char* kSampleAccountNumber = "**** **** **** 4325";

std::shared_ptr<ui::Label> cardLine(const std::string& text) {
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(ui::Font::systemFont(14));
  label->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
  label->setTextAlignment(ui::TextAlignment::Left);
  return label;
}

}  // namespace

std::string OVApplicationWithdrawZotaBankCardTableViewCell::maskedAccountNumber(const std::string& number) {
  // Characters, not bytes: a number typed with other scripts keeps whole characters.
  size_t characters = 0;
  for (unsigned char ch : number) characters += (ch & 0xC0) != 0x80;
  if (characters < 4) return number;
  size_t start = number.size();
  for (size_t seen = 0; seen < 4;) {
    --start;
    if ((static_cast<unsigned char>(number[start]) & 0xC0) != 0x80) ++seen;
  }
  return "**** **** **** " + number.substr(start);
}

void OVApplicationWithdrawZotaBankCardTableViewCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  pinCardForSelfSizing();
  const auto& theme = OVApplicationThemeManager::sharedManager();

  modifyLabel = std::make_shared<ui::Label>();
  modifyLabel->setText(OVLocalizedString("Withdrawal_Modify"));
  modifyLabel->setFont(ui::Font::systemFont(14));
  modifyLabel->setTextColor(theme.themeTextColor);
  modifyLabel->setTextAlignment(ui::TextAlignment::Center);
  modifyLabel->setBackgroundColor(theme.mainColor);
  modifyLabel->setCornerRadius(12.5);
  modifyLabel->setClipsToBounds(true);
  modifyLabel->sizeToFit();
  bgView->addSubview(modifyLabel);
  const double pillWidth = modifyLabel->frame().size.width + 27;
  ui::makeConstraints(*modifyLabel, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(25);
    make.width().equalTo(pillWidth);
    make.right().equalTo(-14);
    make.top().equalTo(36);
    make.bottom().equalTo(-20);
  });

  nameLabel = cardLine(OVLocalizedString(kSampleHolderNameKey));
  bgView->addSubview(nameLabel);
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.left().top().equalTo(15);
    make.height().equalTo(20);
    make.right().equalTo(ui::anchor(modifyLabel, A::Left)).offset(-10);
  });

  bankAccountNumberLabel = cardLine(kSampleAccountNumber);
  bgView->addSubview(bankAccountNumberLabel);
  ui::makeConstraints(*bankAccountNumberLabel, [&](ui::ConstraintMaker& make) {
    make.left().right().height().equalTo(nameLabel);
    make.top().equalTo(ui::anchor(nameLabel, A::Bottom)).offset(10);
  });
}

void OVApplicationWithdrawZotaBankCardTableViewCell::setModel(std::shared_ptr<OVApplicationWithdrawZotaBankCardModel> model) {
  model_ = std::move(model);
  // No card: nothing of the card shown before may stay.
  nameLabel->setText(model_ ? model_->bankName : std::string());
  bankAccountNumberLabel->setText(model_ ? maskedAccountNumber(model_->bankAccountNumber) : std::string());
}

void OVApplicationWithdrawZotaAddBankCardTableViewCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  pinCardForSelfSizing();

  addImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_add"));
  bgView->addSubview(addImageView);
  ui::makeConstraints(*addImageView, [](ui::ConstraintMaker& make) {
    make.width().height().equalTo(25);
    make.centerX().equalTo(0);
    make.top().equalTo(18);
  });

  addLabel = std::make_shared<ui::Label>();
  addLabel->setText(OVLocalizedString("Withdrawal_Add_Bank_Card"));
  addLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  addLabel->setTextColor(ui::Color::hexOr("333333", ui::Color::black()));
  addLabel->setTextAlignment(ui::TextAlignment::Center);
  addLabel->sizeToFit();
  bgView->addSubview(addLabel);
  ui::makeConstraints(*addLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(0);
    make.top().equalTo(ui::anchor(addImageView, A::Bottom)).offset(4);
    make.height().equalTo(25);
    make.bottom().equalTo(-14.5).priority(900);
  });
}
