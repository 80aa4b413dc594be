#pragma once
// The bottom sheet that sets, changes or removes the stop-loss and take-profit of one open
// position: its prices and lots on top, then one row per level with a switch; a switched-on row
// unfolds into a level stepper bounded by the current price and the symbol's stop distance, with
// the result the position would make there. Confirm checks both levels (take-profit first), sends
// them in one update and, once accepted, writes them into the opener's position and the
// trading-account manager. The sheet grows as rows unfold and never shrinks. Held by the popup
// list while shown; main thread only.

#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "TRADE/VW/OVTradeStopsSheet.h"

#include <functional>
#include <memory>
#include <vector>

class OVTradePositionSettingPriceCell;

class OVTradePositionSettingView : public OVTradeStopsSheet, public OVTradeAccountManagerProtocol {
 public:
  using Completion = std::function<void(const std::shared_ptr<OVTradePositionModel>&)>;
  enum : int64_t { kPriceRow = 0, kVolumeRow = 1, kStopLossRow = 2, kTakeProfitRow = 3 };

  // Builds the sheet for the opener's own `position`, shows it over `controller` and keeps
  // `completion`, which gets the position once its new levels are saved.
  static std::shared_ptr<OVTradePositionSettingView> showPositionEdit(
      const std::shared_ptr<OVTradePositionModel>& position, const std::shared_ptr<ui::ViewController>& controller,
      Completion completion);

  std::shared_ptr<OVTradePositionSettingPriceCell> priceCell;

  // State ---
  std::shared_ptr<OVTradePositionModel> positionModel;
  Completion confirmBlock;
  bool isPending = false;
  std::vector<std::shared_ptr<OVRowItem>>& dataSourceArray() override;

  void setupViews() override;

  // Loading, rows and live prices ---
  void updatePositionModel(const std::shared_ptr<OVTradePositionModel>& position);
  void p_updateStopLossCell();
  void p_updateTakeProfitCell();
  void onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& position) override;

  // Actions ---
  void p_onSwitchChanged(bool takeProfit, bool on) override;
  void p_onConfirmAction() override;
  void p_updatePosition(const std::shared_ptr<OVTradePositionModel>& position);

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

 private:
  void p_updateStopCell(bool takeProfit) override;
  StopBasis p_stopBasis() const;
  std::vector<std::shared_ptr<OVRowItem>> dataSourceArray_;
};
