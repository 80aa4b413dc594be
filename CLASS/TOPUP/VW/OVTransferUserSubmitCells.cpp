#include "TOPUP/VW/OVTransferUserSubmitCells.h"

#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/INPUT/InputAnimationTapCover.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "COMPONENT/PICKER/OVDatePicker.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVTransferProofViews.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include "Foundation/Date.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Application/Window.h"

#include <vector>

OV_REGISTER_TABLE_CELL(OVTransferUserSubmitRequiredCell);
OV_REGISTER_TABLE_CELL(OVTransferUserSubmitOptionalCell);

namespace {

// 2021-01-01 00:00 and 2020-12-01 00:00 UTC: the earliest payment times the forms take.
constexpr double kRequiredEarliest = 1609459200;
constexpr double kOptionalEarliest = 1606780800;

std::shared_ptr<OVDatePicker> timePicker(double earliest, bool endsNow) {
  auto picker = OVDatePicker::create();
  picker->setPickerMode(ui::DatePickerViewMode::yearMonthDayHourMinute);
  const foundation::Date now = foundation::Date::now();
  picker->setSelectDate(now);
  picker->setMinDate(foundation::Date(earliest));
  picker->setMaxDate(endsNow ? std::optional<foundation::Date>(now) : std::nullopt);
  picker->setAutoSelect(true);
  auto style = picker->pickerStyle();
  style.language = OVLocalized::sharedInstance().currentLanguage().value_or("en");
  picker->setPickerStyle(style);
  return picker;
}

template <class Cell>
void loadVoucher(const std::shared_ptr<Cell>& cell, const std::string& url) {
  std::weak_ptr<Cell> weak = cell;
  ov_loadProofVoucher(url, [weak](ui::ImagePtr image) {
    if (auto self = weak.lock()) self->updateCertImage(std::move(image));
  });
}

}  // namespace

// Required row ---

void OVTransferUserSubmitRequiredCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  amountView = ov_proofInput("Remit_UserInfo_AmountPlaceHolder", ui::KeyboardType::DecimalPad);
  currencyLabel = ov_proofRightLabel("");
  amountView->textField()->setRightView(currencyLabel, ui::TextFieldViewMode::Always);
  accountView = ov_proofInput("Remit_UserInfo_AccountPlaceHolder", ui::KeyboardType::NumberPad);
  nameView = ov_proofInput("Remit_UserInfo_NamePlaceHolder", ui::KeyboardType::Default);
  timeView = ov_proofInput("Remit_UserInfo_TimePlaceHolder", ui::KeyboardType::Default);
  timeView->textField()->setRightView(ov_proofRightLabel("\u203A"), ui::TextFieldViewMode::Always);
  uploadButton = ov_proofVoucherButton(true);

  auto weak = foundation::weakSelf(this);
  for (const auto& input : {amountView, accountView, nameView}) {
    input->valueChangedBlock = [weak](const std::string&) {
      if (auto self = weak.lock()) self->p_reportValues();
    };
  }
  ov_addTapCover(*timeView, [weak] {
    if (auto self = weak.lock()) self->p_showPickerView();
  });
  ov_addEvent(*uploadButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock(); self && self->onUploadActionBlock) self->onUploadActionBlock();
  });
  ov_layOutProofCard(*bgView, {amountView, accountView, nameView, timeView}, uploadButton);
}

void OVTransferUserSubmitRequiredCell::p_reportValues() {
  if (!valueChangeBlock) return;
  valueChangeBlock(nameView->textField()->text(), amountView->textField()->text(), accountView->textField()->text(),
                   timeView->textField()->text());
}

void OVTransferUserSubmitRequiredCell::updateAmount(const std::string& amount, const std::string& currency,
                                                    const std::string& accountNo, const std::string& name,
                                                    const std::string& time, const std::string& certImageUrl) {
  amountView->updateTextFildText(amount);
  accountView->updateTextFildText(accountNo);
  nameView->updateTextFildText(name);
  timeView->updateTextFildText(time);
  currencyLabel->setText(currency);
  setCertImageUrl(certImageUrl);
}

void OVTransferUserSubmitRequiredCell::setCertImageUrl(const std::string& url) {
  loadVoucher(foundation::weakSelf(this).lock(), url);
}

void OVTransferUserSubmitRequiredCell::updateCertImage(std::shared_ptr<const ui::Image> image) {
  uploadButton->setSelected(image != nullptr);
  uploadButton->setBackgroundImage(std::move(image));
}

bool OVTransferUserSubmitRequiredCell::checkInputIsValid() {
  for (const auto& input : {nameView, amountView, accountView, timeView}) {
    if (input->textField()->text().empty()) {
      input->shakeAndShowBottomRedLine();
      return false;
    }
  }
  return true;
}

void OVTransferUserSubmitRequiredCell::shakeUploadButton() { ui::shake(*uploadButton); }

void OVTransferUserSubmitRequiredCell::p_showPickerView() {
  if (auto* w = window()) w->endEditing(true);
  // A payment cannot have been made later than now.
  auto picker = timePicker(kRequiredEarliest, true);
  auto weak = foundation::weakSelf(this);
  picker->resultBlock = [weak](foundation::Date, const std::string& text) {
    if (auto self = weak.lock()) self->p_onTimePicked(text);
  };
  picker->show();
}

void OVTransferUserSubmitRequiredCell::p_onTimePicked(const std::string& text) {
  timeView->updateTextFildText(text);
  p_reportValues();
}

// Optional row ---

void OVTransferUserSubmitOptionalCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  timeView = ov_proofInput("Remit_UserInfo_TimePlaceHolder", ui::KeyboardType::Default);
  remarkView = ov_proofInput("Remit_UserInfo_RemarkPlaceHolder", ui::KeyboardType::Default);
  uploadButton = ov_proofVoucherButton(false);

  auto weak = foundation::weakSelf(this);
  remarkView->valueChangedBlock = [weak](const std::string& text) {
    if (auto self = weak.lock(); self && self->onRemarkValueChagneBlock) self->onRemarkValueChagneBlock(text);
  };
  ov_addTapCover(*timeView, [weak] {
    if (auto self = weak.lock()) self->p_showPickerView();
  });
  ov_addEvent(*uploadButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock(); self && self->onUploadActionBlock) self->onUploadActionBlock();
  });
  ov_layOutProofCard(*bgView, {timeView, remarkView}, uploadButton);
}

void OVTransferUserSubmitOptionalCell::setTime(const std::string& time) {
  if (!time.empty()) timeView->updateTextFildText(time);
}

void OVTransferUserSubmitOptionalCell::setRemak(const std::string& remark) { remarkView->updateTextFildText(remark); }

void OVTransferUserSubmitOptionalCell::setCertImageUrl(const std::string& url) {
  loadVoucher(foundation::weakSelf(this).lock(), url);
}

void OVTransferUserSubmitOptionalCell::updateCertImage(std::shared_ptr<const ui::Image> image) {
  uploadButton->setBackgroundImage(std::move(image));
}

void OVTransferUserSubmitOptionalCell::p_showPickerView() {
  if (auto* w = window()) w->endEditing(true);
  auto picker = timePicker(kOptionalEarliest, true);
  auto weak = foundation::weakSelf(this);
  picker->resultBlock = [weak](foundation::Date, const std::string& text) {
    if (auto self = weak.lock()) self->p_onTimePicked(text);
  };
  picker->show();
}

void OVTransferUserSubmitOptionalCell::p_onTimePicked(const std::string& text) {
  timeView->updateTextFildText(text);
  if (onTimeValueChangeBlock) onTimeValueChangeBlock(text);
}
