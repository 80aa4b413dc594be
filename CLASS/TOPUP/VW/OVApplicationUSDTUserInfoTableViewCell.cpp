#include "TOPUP/VW/OVApplicationUSDTUserInfoTableViewCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVTransferProofViews.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <algorithm>

OV_REGISTER_TABLE_CELL(OVApplicationUSDTUserInfoTableViewCell);

void OVApplicationUSDTUserInfoTableViewCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  amountView = ov_proofInput("Remit_UserInfo_AmountPlaceHolder", ui::KeyboardType::DecimalPad);
  amountView->textField()->setRightView(ov_proofRightLabel(""), ui::TextFieldViewMode::Always);
  txtView = ov_proofInput("USDT_TxtId", ui::KeyboardType::Default);
  fromView = ov_proofInput("USDT_From", ui::KeyboardType::Default);
  uploadButton = ov_proofVoucherButton(true);
  uploadButton->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);

  auto weak = foundation::weakSelf(this);
  for (const auto& input : {amountView, txtView, fromView}) {
    input->valueChangedBlock = [weak](const std::string&) {
      if (auto self = weak.lock()) self->p_onValueUpdate();
    };
  }
  ov_addEvent(*uploadButton, ui::ControlEventTouchUpInside, [weak](ui::Button& sender) {
    if (auto self = weak.lock()) self->p_onUploadAction(sender);
  });
  ov_layOutProofCard(*bgView, {amountView, txtView, fromView}, uploadButton);
}

double OVApplicationUSDTUserInfoTableViewCell::rowHeightForWidth(double width) {
  const double card = 5 + ov_proofFieldsHeight(3) + 10 + 0.45 * std::max(0.0, width - 30) + 10;
  return card + 10;
}

void OVApplicationUSDTUserInfoTableViewCell::p_onValueUpdate() {
  if (!valueChangeBlock) return;
  valueChangeBlock(fromView->textField()->text(), amountView->textField()->text(), txtView->textField()->text());
}

void OVApplicationUSDTUserInfoTableViewCell::p_onUploadAction(ui::Button&) {
  if (onUploadActionBlock) onUploadActionBlock();
}

void OVApplicationUSDTUserInfoTableViewCell::updateAmount(const std::string& amount, const std::string& currency,
                                                          const std::string& fromId, const std::string& txtId,
                                                          const std::string& certImageUrl) {
  amountView->updateTextFildText(amount);
  if (auto label = std::dynamic_pointer_cast<ui::Label>(amountView->textField()->rightView())) label->setText(currency);
  fromView->updateTextFildText(fromId);
  txtView->updateTextFildText(txtId);
  setCertImageUrl(certImageUrl);
}

void OVApplicationUSDTUserInfoTableViewCell::setCertImageUrl(const std::string& url) {
  auto weak = foundation::weakSelf(this);
  ov_loadProofVoucher(url, [weak](ui::ImagePtr image) {
    if (auto self = weak.lock()) self->updateCertImage(std::move(image));
  });
}

void OVApplicationUSDTUserInfoTableViewCell::updateCertImage(std::shared_ptr<const ui::Image> image) {
  uploadButton->setSelected(image != nullptr);
  uploadButton->setBackgroundImage(std::move(image));
}

bool OVApplicationUSDTUserInfoTableViewCell::checkInputIsValid() {
  for (const auto& input : {fromView, amountView, txtView}) {
    if (input->textField()->text().empty()) {
      input->shakeAndShowBottomRedLine();
      return false;
    }
  }
  return true;
}

void OVApplicationUSDTUserInfoTableViewCell::shakeUploadButton() { ui::shake(*uploadButton); }
