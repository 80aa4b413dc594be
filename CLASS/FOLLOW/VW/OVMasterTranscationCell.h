#pragma once
// The row of a published order that is still open (a master's open orders, the user's own
// published ones): symbol and side, Follow (or, on the user's own order, how long ago it opened),
// open price, lots and a profit that follows the quote and rate pushes of its order, open time,
// stops and copiers. Every row listens for its whole life and filters by its current order. The
// table owns it; main thread only.

#include "FOLLOW/VW/OVMasterOrderRowCell.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}

class OVMasterTranscationCell : public OVMasterOrderRowCell, public OVMarketsWebSocketDelegate {
 public:
  using OVMasterOrderRowCell::OVMasterOrderRowCell;
  OV_CELL_CLASS(OVMasterTranscationCell)

  void qrn_onInitViews() override;
  // Redraws everything from the order; nil only clears the property.
  void setModel(const std::shared_ptr<OVMasterFollowListModel>& model);

  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override;
  void socket_onReceivedLatestRate(const OVLatestRateModel& rate) override;

  std::function<void()> followBlock;
  std::shared_ptr<ui::Label> openTimeL;
  std::shared_ptr<ui::Button> followB;

 private:
  void p_showProfit();
};
