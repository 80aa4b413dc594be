#pragma once
// A row of the bonus records: the server's bonus type and the signed amount on the first line,
// the expiry and what is left (or the expired text) on the second. An expired record's amount is
// grey-blue whatever its sign. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

struct OVCustomerRewardRecordModel;
namespace ui {
class Label;
}

class OVCustomerRewardHistoryTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVCustomerRewardHistoryTableViewCell)
  void qrn_onInitViews() override;
  // No record only forgets the kept one; the labels stay.
  void setModel(std::shared_ptr<OVCustomerRewardRecordModel> model);

  std::shared_ptr<ui::Label> sourceL, amountL, expireL, descL;
  std::shared_ptr<OVCustomerRewardRecordModel> model;
};
