#pragma once
// The row of one funds movement in the trade history: the server's description, the time and the
// signed amount, which rises only above 0. The table owns its rows; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

struct OVTradeCapitalFLowModel;
namespace ui {
class Label;
}

class OVTradeCapitalListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTradeCapitalListCell)
  static double rowHeight() { return 85; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // None leaves the row as it was.
  void setCapitalFlowModel(const std::shared_ptr<OVTradeCapitalFLowModel>& model);

  ui::ViewPtr container;
  std::shared_ptr<ui::Label> titleLabel, amountLabel, timeLabel;
  std::shared_ptr<OVTradeCapitalFLowModel> capitalFlowModel;
};
