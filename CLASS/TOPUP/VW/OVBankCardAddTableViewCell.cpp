#include "TOPUP/VW/OVBankCardAddTableViewCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/INPUT/InputAnimationTapCover.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "COMPONENT/PICKER/OVDatePicker.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVBankCardModel.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

OV_REGISTER_TABLE_CELL(OVBankCardAddTableViewCell);
OV_REGISTER_TABLE_CELL(OVBankCardInfoTableViewCell);

namespace {

constexpr size_t kCvv2MaxLength = 4;

std::shared_ptr<InputAnimationView> cardInput(const char* placeholder, ui::KeyboardType keyboard) {
  auto input = InputAnimationView::create();
  input->setPlaceHolder(OVLocalizedString(placeholder));
  input->textField()->setKeyboardType(keyboard);
  return input;
}

// A field the user does not type in: a "›" on its right and a tap over the whole input.
std::shared_ptr<ui::Button> makeTapField(InputAnimationView& input, std::function<void()> tap) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto mark = std::make_shared<ui::Label>();
  mark->setText("\u203A");
  mark->setTextColor(theme.subTitleColor);
  mark->setTextAlignment(ui::TextAlignment::Right);
  mark->setFrame({{0, 0}, {30, 30}});
  input.textField()->setRightView(mark, ui::TextFieldViewMode::Always);
  return ov_addTapCover(input, std::move(tap));
}

}  // namespace

void OVBankCardAddTableViewCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  auto report = [weak](const std::string&) {
    if (auto self = weak.lock()) self->onUpdateValue();
  };

  firstNameView = cardInput("Card_FirstName", ui::KeyboardType::Default);
  lastNameView = cardInput("Card_LastName", ui::KeyboardType::Default);
  cardNumView = cardInput("Card_CardNumber", ui::KeyboardType::NumberPad);
  cardIssuerView = cardInput("Card_CardIssuer", ui::KeyboardType::Default);
  expireTimeView = cardInput("Card_ExpireTime", ui::KeyboardType::Default);
  cvv2View = cardInput("Card_CVV2", ui::KeyboardType::NumberPad);
  for (const auto& input : {firstNameView, lastNameView, cardNumView, cvv2View}) input->valueChangedBlock = report;
  makeTapField(*cardIssuerView, [weak] {
    if (auto self = weak.lock()) self->p_showCardIssureAlert();
  });
  makeTapField(*expireTimeView, [weak] {
    if (auto self = weak.lock()) self->p_showPickerView();
  });

  auto code = cvv2View->textField();
  code->setSecureTextEntry(true);
  code->setDelegate(std::static_pointer_cast<OVBankCardAddTableViewCell>(shared_from_this()));
  eyeButton = std::make_shared<ui::Button>();
  eyeButton->setImage(mx_imageTintedWithColor(ui::Image::named("zud_icon_unvisable"), theme.subTitleColor),
                      ui::ControlStateNormal);
  eyeButton->setImage(mx_imageTintedWithColor(ui::Image::named("zud_icon_visable"), theme.subTitleColor),
                      ui::ControlStateSelected);
  eyeButton->setFrame({{0, 0}, {50, 30}});
  eyeButton->setAccessibilityLabel(OVLocalizedString("Card_Cvv_Toggle"));
  ov_addEvent(*eyeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onVisableAction();
  });
  code->setRightView(eyeButton, ui::TextFieldViewMode::Always);

  for (const auto& input : {firstNameView, lastNameView, cardNumView, cardIssuerView, expireTimeView, cvv2View})
    bgView->addSubview(input);
  const double x = theme.xPadding;
  const double h = InputAnimationView::kLableHeight + InputAnimationView::kTextFieldHeight + InputAnimationView::kOffYPadding;
  ui::makeConstraints(*firstNameView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(x);
    make.right().equalTo(ui::anchor(bgView, ui::LayoutAttribute::CenterX)).offset(-5);
    make.top().equalTo(10);
    make.height().equalTo(h);
  });
  ui::makeConstraints(*lastNameView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(bgView, ui::LayoutAttribute::CenterX)).offset(5);
    make.right().equalTo(-x);
    make.top().height().equalTo(firstNameView);
  });
  std::shared_ptr<InputAnimationView> above = firstNameView;
  for (const auto& input : {cardNumView, cardIssuerView, expireTimeView, cvv2View}) {
    const bool code = input == cvv2View;
    ui::makeConstraints(*input, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(x);
      make.right().equalTo(-x);
      make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(code && !hasSecurityCode() ? 0 : 10);
      make.height().equalTo(code && !hasSecurityCode() ? 0 : h);
    });
    above = input;
  }
  cvv2View->setHidden(!hasSecurityCode());
}

bool OVBankCardAddTableViewCell::textFieldShouldBeginEditing(ui::TextField& field) {
  return cvv2View->textFieldShouldBeginEditing(field);
}

bool OVBankCardAddTableViewCell::textFieldShouldEndEditing(ui::TextField& field) {
  return cvv2View->textFieldShouldEndEditing(field);
}

bool OVBankCardAddTableViewCell::shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range,
                                                             const std::string& text) {
  const size_t current = field.text().size();
  const size_t removed = std::min(range.length, current);
  return current - removed + text.size() <= kCvv2MaxLength;
}

void OVBankCardAddTableViewCell::p_onVisableAction() {
  eyeButton->setSelected(!eyeButton->isSelected());
  cvv2View->textField()->setSecureTextEntry(!eyeButton->isSelected());
}

void OVBankCardAddTableViewCell::onUpdateValue() {
  if (!onValueChangeBlock) return;
  onValueChangeBlock(firstNameView->textField()->text(), lastNameView->textField()->text(),
                     cardNumView->textField()->text(), cardIssuerView->textField()->text(), expireDate,
                     cvv2View->textField()->text());
}

bool OVBankCardAddTableViewCell::checkInputValueValid() {
  const auto empty = [](const std::shared_ptr<InputAnimationView>& v) { return v->textField()->text().empty(); };
  for (const auto& input : {firstNameView, lastNameView, cardNumView, cardIssuerView, expireTimeView})
    if (empty(input)) {
      input->shakeAndShowBottomRedLine();
      return false;
    }
  if (!hasSecurityCode()) return true;
  const size_t length = cvv2View->textField()->text().size();
  if (length < 3 || length > kCvv2MaxLength) {
    cvv2View->shakeAndShowBottomRedLine();
    return false;
  }
  return true;
}

void OVBankCardAddTableViewCell::updateCardIssure(const std::string& text) { cardIssuerView->updateTextFildText(text); }

void OVBankCardAddTableViewCell::p_showCardIssureAlert() {
  if (onShowCardIssureBlock) onShowCardIssureBlock();
}

void OVBankCardAddTableViewCell::p_showPickerView() {
  if (auto* w = window()) w->endEditing(true);
  auto picker = OVDatePicker::create();
  picker->setPickerMode(ui::DatePickerViewMode::yearMonth);
  const foundation::Date now = foundation::Date::now();
  picker->setSelectDate(expireDate.value_or(now));
  picker->setMinDate(now);
  picker->setMaxDate(std::nullopt);
  picker->setAutoSelect(true);
  auto style = picker->pickerStyle();
  style.language = OVLocalized::sharedInstance().currentLanguage().value_or("en");
  picker->setPickerStyle(style);
  auto weak = foundation::weakSelf(this);
  picker->resultBlock = [weak](foundation::Date date, const std::string& text) {
    if (auto self = weak.lock()) self->p_onExpiryPicked(date, text);
  };
  picker->show();
}

void OVBankCardAddTableViewCell::p_onExpiryPicked(foundation::Date date, const std::string& text) {
  expireDate = date;
  expireTimeView->updateTextFildText(text);
  onUpdateValue();
}

void OVBankCardAddTableViewCell::setCardModel(const std::shared_ptr<OVBankCardModel>& card) {
  if (!card) return;
  const auto& info = card->privacyInfo;
  firstNameView->updateTextFildText(info ? info->firstName : "");
  lastNameView->updateTextFildText(info ? info->lastName : "");
  // Shown masked even when a server sends the whole number.
  cardNumView->updateTextFildText(OVBankCardModel::maskedCardNo(card->cardNo));
  cardIssuerView->updateTextFildText(card->issuingAuthority);
  const bool expiry = info && !info->expiryYear.empty() && !info->expiryMonth.empty();
  expireTimeView->updateTextFildText(expiry ? info->expiryYear + "-" + info->expiryMonth : "--");
  // A saved card's security code is never put into any field.
  clearSecurityCode();
  setUserInteractionEnabled(false);
}

void OVBankCardAddTableViewCell::clearSecurityCode() {
  if (cvv2View) cvv2View->textField()->setText("");
}
