#pragma once
// The order ticket's row for a pending order's price: a caption above the pending-price stepper.
// It forwards every price the user enters to its host and lets the host feed the stepper the
// market price, tick size, limit distance and digits. Owned by its table; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/VW/OVPendingNumberEditView.h"

#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <string>

class OVMarketsHungPriceCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsHungPriceCell)
  void qrn_onInitViews() override;

  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<OVPendingNumberEditView> limitView;
  std::function<void(const std::string&)> onValueChangeBlock;
  void setOnValueChangeBlock(std::function<void(const std::string&)> block) { onValueChangeBlock = std::move(block); }

  // The band's centre: the ask for a buy (0), the bid for a sell.
  void updateAsk(const std::string& ask, const std::string& bid, int64_t side);
};
