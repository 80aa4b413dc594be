#pragma once
// A crypto transfer order in the order list: the remittance row's card with the coin network in
// place of the amount paid. The list's table owns it. Main thread only.

#include "TOPUP/VW/OVApplicationTopupRecordListTableViewCell.h"

class OVApplicationUSDTRecordListTableViewCell : public OVApplicationTopupRecordListTableViewCell {
 public:
  using OVApplicationTopupRecordListTableViewCell::OVApplicationTopupRecordListTableViewCell;
  OV_CELL_CLASS(OVApplicationUSDTRecordListTableViewCell)

  void qrn_onInitViews() override;
  void setRecordModel(std::shared_ptr<OVApplicationBaseTransferModel> model) override;
};
