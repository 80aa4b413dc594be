#pragma once
// A bonus record in the message centre's cashback page: the bonus type over what is left and the
// expiry, the amount on the right in the record's colour. 98 high. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

struct OVCustomerRewardRecordModel;
namespace ui {
class Label;
}

class OVAdvisoryBonusCashbackHistoryCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVAdvisoryBonusCashbackHistoryCell)
  static double rowHeight() { return 98; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  void setModel(const OVCustomerRewardRecordModel& model);

  std::shared_ptr<ui::Label> titleLabel, subtitleLabel, timeLabel, amountLabel;
};
