#include "WITHDRAW/VW/OVApplicationWithdrawAuditInfoTableViewCell.h"

#include "BASE/OVClassRegistry.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawAuditInfoTableViewCell);

void OVApplicationWithdrawAuditInfoTableViewCell::setDrawInfoModel(
    const std::shared_ptr<OVApplicationWithdrawRecordModel>& model) {
  if (!model) return;
  const std::string usd = OVMarketsUtil::USDCurrencyString();
  nameLabel->setText(model->withdrawMoney + " " + usd);
  orderNumberView->valueLabel()->setText(model->withdrawNo);
  amountView->titleLabel()->setText(OVLocalizedString("Card_Recharge_Option"));
  amountView->valueLabel()->setText(model->u_bankNameCardNoString());
  feeView->titleLabel()->setText(OVLocalizedString("Remit_Fee"));
  feeView->valueLabel()->setText(model->handingFee + usd);
  rateView->titleLabel()->setText(OVLocalizedString("WithDraw_ActureReceived"));
  rateView->valueLabel()->setText(model->receiveMoney + " " + model->receiveCurrency);
  p_placeRateView(true);
}
