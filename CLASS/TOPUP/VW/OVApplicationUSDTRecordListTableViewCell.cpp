#include "TOPUP/VW/OVApplicationUSDTRecordListTableViewCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "TOPUP/ML/OVApplicationUSDTRemitModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVApplicationUSDTRecordListTableViewCell);

void OVApplicationUSDTRecordListTableViewCell::qrn_onInitViews() {
  OVApplicationTopupRecordListTableViewCell::qrn_onInitViews();
  actualAmountView->titleLabel()->setText(OVLocalizedString("USDT_DepositCoins"));
}

void OVApplicationUSDTRecordListTableViewCell::setRecordModel(std::shared_ptr<OVApplicationBaseTransferModel> model) {
  OVApplicationTopupRecordListTableViewCell::setRecordModel(model);
  if (auto crypto = std::dynamic_pointer_cast<OVApplicationUSDTRemitModel>(model))
    actualAmountView->valueLabel()->setText(crypto->payChannel);
}
