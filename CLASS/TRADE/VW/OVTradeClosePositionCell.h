#pragma once
// The row of a closed deal in the trade history: symbol and lots, side tag, the result in money
// coloured by the deal's profit, open and close price, close time. A long press opens the quick
// order for the symbol and side. The table owns its rows; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

class OVEdgeLabel;
struct OVTradeClosePositionModel;
namespace ui {
class Label;
}

class OVTradeClosePositionCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTradeClosePositionCell)
  static double rowHeight() { return 85; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // None leaves the row as it was.
  void setClosePositionModel(const std::shared_ptr<OVTradeClosePositionModel>& model);

  ui::ViewPtr container;
  std::shared_ptr<ui::Label> titleLabel, profitLabel, priceLabel, timeLabel;
  std::shared_ptr<OVEdgeLabel> sideLabel;
  std::shared_ptr<OVTradeClosePositionModel> closePositionModel;
};
