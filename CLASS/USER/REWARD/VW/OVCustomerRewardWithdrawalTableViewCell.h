#pragma once
// A row of the exchange records: the day, the amount exchanged and the server's status, in three
// columns of 0.3, 0.3 and 0.4 of the width between the side margins (15 here; the message
// centre's variant moves them to 24). The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

struct OVCustomerRewardWithdrawalRecordModel;
namespace ui {
class Label;
}

class OVCustomerRewardWithdrawalTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVCustomerRewardWithdrawalTableViewCell)
  static double rowHeight() { return 48; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  // No record only forgets the kept one; the labels stay.
  void setModel(std::shared_ptr<OVCustomerRewardWithdrawalRecordModel> model);

  std::shared_ptr<ui::Label> exchangeTimeL, quantityL, statusL;
  std::shared_ptr<OVCustomerRewardWithdrawalRecordModel> model;

 protected:
  // Where the first column starts; the columns share the screen's width less twice this.
  virtual double columnInset() const { return 15; }
};
