#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputPairCells.h"

#include "CATEGORY/OVDateFormatter.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/INPUT/InputAnimationTapCover.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "COMPONENT/PICKER/OVDatePicker.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputNormalCell.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/TextField.h"

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawAuthInputNameCell);
OV_REGISTER_TABLE_CELL(OVApplicationWithdrawAuthInputDateCell);

std::shared_ptr<OVDatePicker> ov_withdrawAuthDatePicker(std::optional<foundation::Date> selected,
                                                       std::optional<foundation::Date> earliest) {
  auto picker = OVDatePicker::create();
  picker->setPickerMode(ui::DatePickerViewMode::yearMonthDay);
  picker->setMinDate(earliest);
  picker->setSelectDate(selected.value_or(foundation::Date::now()));
  picker->setAutoSelect(true);
  auto style = picker->pickerStyle();
  style.language = OVLocalized::sharedInstance().currentLanguage().value_or("en");
  picker->setPickerStyle(style);
  return picker;
}

std::optional<foundation::Date> ov_withdrawAuthDate(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return OVDateFormatter("yyyy-MM-dd").dateFromString(text);
}

namespace {

// Two fields side by side: the left one ends 10 left of the centre, the right one starts 10 right.
std::pair<ui::Rect, ui::Rect> pairFrames() {
  const double pad = OVApplicationThemeManager::sharedManager().xPadding;
  const double centre = ov_withdrawAuthCardWidth() / 2;
  return {{pad, 6, centre - 10 - pad, 43}, {centre + 10, 6, centre - 10 - pad, 43}};
}

std::shared_ptr<InputAnimationView> field(const ui::ViewPtr& content, const ui::Rect& frame, const std::string& key) {
  auto input = InputAnimationView::create(frame);
  input->setPlaceHolder(OVLocalizedString(key));
  content->addSubview(input);
  return input;
}

void addArrow(InputAnimationView& input) {
  input.textField()->setRightView(ov_withdrawAuthChoiceArrow(), ui::TextFieldViewMode::Always);
}

void endAllEditing() {
  if (auto window = ui::Application::sharedApplication().keyWindow()) window->endEditing(true);
}

}  // namespace

// Name row ---

void OVApplicationWithdrawAuthInputNameCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  contentView()->setBackgroundColor(ui::Color::whiteColor());
  setBackgroundColor(ui::Color::whiteColor());
  const auto [left, right] = pairFrames();
  firstNameView = field(contentView(), left, "WithDraw_Auth_Basic_FirstName");
  lastNameView = field(contentView(), right, "WithDraw_Auth_Basic_LastName");
  auto weak = foundation::weakSelf(this);
  firstNameView->valueChangedBlock = [weak](const std::string& text) {
    if (auto self = weak.lock(); self && self->firstNameChangeBlock) self->firstNameChangeBlock(text);
  };
  lastNameView->valueChangedBlock = [weak](const std::string& text) {
    if (auto self = weak.lock(); self && self->lastNameChangeBlock) self->lastNameChangeBlock(text);
  };
}

void OVApplicationWithdrawAuthInputNameCell::updateFirstName(const std::string& firstName, const std::string& lastName) {
  firstNameView->updateTextFildText(firstName);
  lastNameView->updateTextFildText(lastName);
}

// Date row ---

void OVApplicationWithdrawAuthInputDateCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  contentView()->setBackgroundColor(ui::Color::whiteColor());
  setBackgroundColor(ui::Color::whiteColor());
  const auto [left, right] = pairFrames();
  issureDateView = field(contentView(), left, "WithDraw_Auth_Basic_IDIssureDate");
  expireDateView = field(contentView(), right, "WithDraw_Auth_Basic_IDExpireDate");
  auto weak = foundation::weakSelf(this);
  for (const auto& input : {issureDateView, expireDateView}) addArrow(*input);
  ov_addTapCover(*issureDateView, [weak] {
    if (auto self = weak.lock()) self->p_handleCardIssureGesture();
  });
  ov_addTapCover(*expireDateView, [weak] {
    if (auto self = weak.lock()) self->p_handleExpireDataGesture();
  });
  issureDateView->valueChangedBlock = [weak](const std::string& text) {
    if (auto self = weak.lock(); self && self->issureDateChangedBlock) self->issureDateChangedBlock(text);
  };
  expireDateView->valueChangedBlock = [weak](const std::string& text) {
    if (auto self = weak.lock(); self && self->expiredChangedBlock) self->expiredChangedBlock(text);
  };
}

void OVApplicationWithdrawAuthInputDateCell::updateIssureDate(const std::string& issueDate, const std::string& expire) {
  issureDate = ov_withdrawAuthDate(issueDate);
  expireDate = ov_withdrawAuthDate(expire);
  issureDateView->updateTextFildText(issueDate);
  if (issueDate.empty()) issureDateView->textField()->setText("");
  expireDateView->updateTextFildText(expire);
  if (expire.empty()) expireDateView->textField()->setText("");
}

void OVApplicationWithdrawAuthInputDateCell::p_handleCardIssureGesture() {
  endAllEditing();
  auto picker = ov_withdrawAuthDatePicker(issureDate);
  auto weak = foundation::weakSelf(this);
  picker->resultBlock = [weak](foundation::Date date, const std::string& text) {
    auto self = weak.lock();
    if (!self) return;
    self->issureDate = date;
    self->issureDateView->updateTextFildText(text);
    if (self->issureDateChangedBlock) self->issureDateChangedBlock(text);
  };
  shownPicker = picker;
  picker->show();
}

void OVApplicationWithdrawAuthInputDateCell::p_handleExpireDataGesture() {
  endAllEditing();
  // A document that has run out cannot pay a withdrawal out: today is the first day offered.
  auto picker = ov_withdrawAuthDatePicker(expireDate, foundation::Date::now());
  auto weak = foundation::weakSelf(this);
  picker->resultBlock = [weak](foundation::Date date, const std::string& text) {
    auto self = weak.lock();
    if (!self) return;
    self->expireDate = date;
    self->expireDateView->updateTextFildText(text);
    if (self->expiredChangedBlock) self->expiredChangedBlock(text);
  };
  shownPicker = picker;
  picker->show();
}
