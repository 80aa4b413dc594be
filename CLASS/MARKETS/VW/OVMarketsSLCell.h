#pragma once
// The stop-loss and take-profit rows of the order screens. The folded row (OVMarketsSLCell) is
// the caption and an on/off switch, shown while the level is off; the unfolded row
// (OVMarketsStopLossExpandTableViewCell) adds the permitted bound, a level stepper and the
// expected result, shown while it is on. Both take one update call, so the owner feeds either
// without knowing which shows; the rows keep no order state and report the switch and every new
// level to the owner. Owned by their table; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/VW/OVNumberEditView.h"

#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"

#include <functional>
#include <memory>
#include <string>

// What the rows are fed. limitLevel is a price distance (stops level x tick size), not ticks.
struct OVMarketsSLUpdate {
  std::string ask, bid, pendingPrice;
  int64_t side = 0;
  bool isTakProfit = false;
  bool isPending = false;
  std::string settingValue;
  std::string limitLevel;
  std::string step;
  uint64_t priceScale = 0;
  std::string lots, contractSize, rate;
};

class OVMarketsSLCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsSLCell)
  void qrn_onInitViews() override;
  void layoutSubviews() override;

  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Switch> mySwitch;
  std::shared_ptr<OVNumberEditView> limitView;  // the unfolded row's
  std::function<void(bool)> onSwitchChangeBlock;
  std::function<void(const std::string&)> onValueChangeBlock;
  void setOnSwitchChangeBlock(std::function<void(bool)> block) { onSwitchChangeBlock = std::move(block); }
  void setOnValueChangeBlock(std::function<void(const std::string&)> block) { onValueChangeBlock = std::move(block); }

  // The folded row only names itself.
  virtual void updateAsk(const OVMarketsSLUpdate& update);
  void onSwitchValueChange(ui::Switch& sender);
};

class OVMarketsStopLossExpandTableViewCell : public OVMarketsSLCell {
 public:
  using OVMarketsSLCell::OVMarketsSLCell;
  OV_CELL_CLASS(OVMarketsStopLossExpandTableViewCell)
  void qrn_onInitViews() override;

  std::shared_ptr<ui::Label> infoLabel;

  // Bound from the trigger price, the stepper's limits and the expected result at the level.
  void updateAsk(const OVMarketsSLUpdate& update) override;
};
