#pragma once
// One row of the funds records: a deposit order (the deposit records) or a withdrawal order (the
// withdrawal records), chosen by the setter called. Channel or bank and amount on the first
// line, order number and time below, the status under them coloured by its number. Every fill
// rewrites all variable labels and the status colour, so a reused row shows nothing of an earlier
// order. The labels are open so that subclasses can move them. The table owns its rows; main
// thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

struct OVTopupHistoryModel;
struct OVApplicationWithdrawRecordModel;
namespace ui {
class Label;
}

class OVTopupHistoryTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTopupHistoryTableViewCell)
  static double rowHeight() { return 115; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // None leaves the row as it was.
  void setRechargeHistoryModel(const std::shared_ptr<OVTopupHistoryModel>& model);
  void setDrawModel(const std::shared_ptr<OVApplicationWithdrawRecordModel>& model);

  std::shared_ptr<OVTopupHistoryModel> rechargeHistoryModel;
  std::shared_ptr<OVApplicationWithdrawRecordModel> drawModel;

  // Labels ---
  std::shared_ptr<ui::Label> nameLabel, amountLable, orderNumberTextLabel, orderNumberLabel, timeTextLabel, timeLabel,
      statusLabel;
};
