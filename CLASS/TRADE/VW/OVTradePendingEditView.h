#pragma once
// The bottom sheet that changes one pending order: its trigger price, stop-loss and take-profit.
// The prices on top follow the quote feed; the pending price is bounded by the live price and the
// symbol's stop distance, the stops by the pending price. Confirm checks pending price, then
// take-profit, then stop-loss, sends one update and, once accepted, writes the values into the
// opener's own order. The sheet grows as rows unfold and never shrinks. Held by the popup list
// while shown; main thread only.

#include "TRADE/VW/OVTradeStopsSheet.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVTradePendingHungEditCell;
class OVTradePositionSettingPriceCell;
struct OVTradePendingModel;

class OVTradePendingEditView : public OVTradeStopsSheet, public OVMarketsWebSocketDelegate {
 public:
  using Completion = std::function<void(const std::shared_ptr<OVTradePendingModel>&)>;
  enum : int64_t { kPriceRow = 0, kPendingPriceRow = 1, kVolumeRow = 2, kStopLossRow = 3, kTakeProfitRow = 4 };

  // Builds the sheet for the opener's own order, shows it over `controller` and keeps
  // `completion`, which gets the order once its new values are saved.
  static std::shared_ptr<OVTradePendingEditView> showPendingEdit(const std::shared_ptr<OVTradePendingModel>& pending,
                                                                 const std::shared_ptr<ui::ViewController>& controller,
                                                                 Completion completion);

  std::shared_ptr<OVTradePositionSettingPriceCell> priceCell;
  std::shared_ptr<OVTradePendingHungEditCell> pendingPriceCell;

  // State ---
  std::shared_ptr<OVTradePendingModel> positionModel;
  Completion confirmBlock;
  std::string pendingPrice;
  std::vector<std::shared_ptr<OVRowItem>>& dataSourceArray() override;

  void setupViews() override;

  // Loading and live prices ---
  void updatePositionModel(const std::shared_ptr<OVTradePendingModel>& pending);
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;
  void socket_onReceivedLatestRate(const OVLatestRateModel& model) override;

  // Actions ---
  void p_onSwitchChanged(bool takeProfit, bool on) override;
  void p_onConfirmAction() override;

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

 private:
  void p_updateStopCell(bool takeProfit) override;
  void p_updatePendingPriceCell();
  StopBasis p_stopBasis() const;
  std::vector<std::shared_ptr<OVRowItem>> dataSourceArray_;
};
