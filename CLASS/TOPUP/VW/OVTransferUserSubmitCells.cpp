#include "TOPUP/VW/OVTransferUserSubmitCells.h"

#include "BASE/OVClassRegistry.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "COMPONENT/INPUT/InputAnimationTapCover.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "COMPONENT/PICKER/OVDatePicker.h"
#include "RUNINFO/OVApplicationThemeManager.h"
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

std::shared_ptr<InputAnimationView> proofInput(const char* placeholder, ui::KeyboardType keyboard) {
  auto input = InputAnimationView::create();
  input->setPlaceHolder(OVLocalizedString(placeholder));
  input->setPlaceHolderColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  input->textField()->setKeyboardType(keyboard);
  return input;
}

std::shared_ptr<ui::Label> rightLabel(const std::string& text) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(ui::Font::systemFont(14));
  label->setTextColor(theme.titleColor);
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setFrame({{0, 0}, {60, 30}});
  return label;
}

std::shared_ptr<ui::Button> voucherButton(bool titleHidesWhenSelected) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<ui::Button>();
  button->setTitle(OVLocalizedString("Remit_UserInfo_UploadCredentials"));
  if (titleHidesWhenSelected) button->setTitle(std::string(), ui::ControlStateSelected);
  button->setTitleColor(theme.subTitleColor);
  button->titleLabel()->setFont(ui::Font::systemFont(13));
  button->setBorderWidth(1);
  button->setBorderColor(theme.titleColor.withAlpha(0.1));
  button->setCornerRadius(6);
  button->setClipsToBounds(true);
  return button;
}

// Fields from 5 below the card's top, one under the other; the voucher button 10 below them,
// 45 % of the card's width high, 10 above the card's bottom.
void layOutProofCard(ui::View& card, const std::vector<std::shared_ptr<InputAnimationView>>& fields,
                     const std::shared_ptr<ui::Button>& upload) {
  const double x = OVApplicationThemeManager::sharedManager().xPadding;
  const double h = InputAnimationView::kLableHeight + InputAnimationView::kTextFieldHeight + InputAnimationView::kOffYPadding;
  ui::ViewPtr above;
  for (const auto& field : fields) {
    card.addSubview(field);
    ui::makeConstraints(*field, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(x);
      make.right().equalTo(-x);
      if (above) {
        make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom));
      } else {
        make.top().equalTo(5);
      }
      make.height().equalTo(h);
    });
    above = field;
  }
  card.addSubview(upload);
  auto cardPtr = card.shared_from_this();
  ui::makeConstraints(*upload, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(x);
    make.right().equalTo(-x);
    make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(10);
    make.height().equalTo(ui::anchor(cardPtr, ui::LayoutAttribute::Width)).multipliedBy(0.45);
    make.bottom().equalTo(-10).priority(250);
  });
}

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
  if (url.empty() || !OVImageDownloader::acceptsURL(url)) {
    cell->updateCertImage(nullptr);
    return;
  }
  std::weak_ptr<Cell> weak = cell;
  OVImageDownloader::sharedDownloader().downloadImageWithURL(url, [weak](ui::ImagePtr image) {
    if (auto self = weak.lock()) self->updateCertImage(std::move(image));
  });
}

}  // namespace

// Required row ---

void OVTransferUserSubmitRequiredCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  amountView = proofInput("Remit_UserInfo_AmountPlaceHolder", ui::KeyboardType::DecimalPad);
  currencyLabel = rightLabel("");
  amountView->textField()->setRightView(currencyLabel, ui::TextFieldViewMode::Always);
  accountView = proofInput("Remit_UserInfo_AccountPlaceHolder", ui::KeyboardType::NumberPad);
  nameView = proofInput("Remit_UserInfo_NamePlaceHolder", ui::KeyboardType::Default);
  timeView = proofInput("Remit_UserInfo_TimePlaceHolder", ui::KeyboardType::Default);
  timeView->textField()->setRightView(rightLabel("\u203A"), ui::TextFieldViewMode::Always);
  uploadButton = voucherButton(true);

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
  layOutProofCard(*bgView, {amountView, accountView, nameView, timeView}, uploadButton);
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
  timeView = proofInput("Remit_UserInfo_TimePlaceHolder", ui::KeyboardType::Default);
  remarkView = proofInput("Remit_UserInfo_RemarkPlaceHolder", ui::KeyboardType::Default);
  uploadButton = voucherButton(false);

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
  layOutProofCard(*bgView, {timeView, remarkView}, uploadButton);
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
