#pragma once
// The bottom sheet that asks the user to confirm a market order: the order line (side, symbol and
// price, the price following the live quote), the lots, and the one-tap switch with which later
// market orders skip this sheet. It writes each quote of the symbol into the shared order values,
// so a confirmed order goes out at the price shown last; confirming dismisses the sheet and then
// runs the callback, closing runs nothing. Held by the popup list while shown; main thread only.

#include "COMMON/POPUP/OVOrderSheet.h"
#include "MARKETS/ML/OVMarketsSubmitModel.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include "UIKit/Views/Switch.h"

#include <functional>
#include <memory>

class TransitionButton;

class OVMarketsSubmitConfirmView : public OVOrderSheet, public OVMarketsWebSocketDelegate {
 public:
  static constexpr double rowHeight = 40;
  static constexpr int64_t rows = 2;

  // Builds the sheet for the values, shows it on `controller` and keeps `onConfirmBlock`.
  static std::shared_ptr<OVMarketsSubmitConfirmView> showSubmitConfirm(
      const std::shared_ptr<OVMarketsSubmitModel>& model, const ui::ViewControllerPtr& controller,
      std::function<void()> onConfirmBlock);

  // Parts ---
  std::shared_ptr<ui::Label> infoLabel;
  std::shared_ptr<TransitionButton> confirmButton;
  std::shared_ptr<ui::Switch> quickOpenSwitch;  // row 1's, once built

  std::shared_ptr<OVMarketsSubmitModel> submitModel;
  std::function<void()> confirmBlock;

  // Popup ---
  void setupViews() override;

  // Live price and actions ---
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;
  void p_updateInfoLabel();
  void p_onConfirmAction() override;
  void onSwitchValueChange(ui::Switch& sender);

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return rows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return rowHeight; }
};
