#pragma once
// Stand-in until the withdrawal order summary lands: the deposit summary card filled from a
// withdrawal record (amount, number, bank and card, fee, received amount). The table owns its
// rows; main thread only.

#include "TOPUP/VW/OVApplicationAuditInfoCell.h"

#include <memory>

struct OVApplicationWithdrawRecordModel;

class OVApplicationWithdrawAuditInfoTableViewCell : public OVApplicationAuditInfoCell {
 public:
  using OVApplicationAuditInfoCell::OVApplicationAuditInfoCell;
  OV_CELL_CLASS(OVApplicationWithdrawAuditInfoTableViewCell)

  void setDrawInfoModel(const std::shared_ptr<OVApplicationWithdrawRecordModel>& model);
};
