#pragma once
// The bottom sheet that closes one open position in whole or in part: the closing side, symbol,
// open and current price and the floating profit, kept live from the trading-account manager;
// the lots to close in a stepper that starts at the whole position; and, when the opener asks,
// the one-tap close switch. The trading-account manager does the close; the sheet refuses lots
// it cannot close, shows its loading HUD while the request runs and reports a refusal on itself.
// Held by the popup list while shown; main thread only.

#include "COMMON/POPUP/OVOrderSheet.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"

#include "UIKit/Views/Switch.h"

#include <functional>
#include <memory>
#include <string>

class OVNumberEditView;

class OVTradePositionCloseView : public OVOrderSheet, public OVTradeAccountManagerProtocol {
 public:
  static constexpr double rowHeight = 40;
  static constexpr int64_t rows = 3;
  static constexpr double infoHeight = 35;

  // Builds the sheet for `position`, shows it over `controller` and keeps `completion`, which
  // gets the lots text closed once a close has succeeded and the sheet has gone.
  static std::shared_ptr<OVTradePositionCloseView> showPositionClose(
      const std::shared_ptr<OVTradePositionModel>& position, bool showQuickClose,
      const std::shared_ptr<ui::ViewController>& controller, std::function<void(const std::string&)> completion);

  // Parts ---
  std::shared_ptr<ui::Label> infoLabel;
  std::shared_ptr<ui::Button> confirmButton;
  std::shared_ptr<OVNumberEditView> lotsEditView;
  std::shared_ptr<ui::TableViewCell> profitCell;
  std::shared_ptr<ui::Switch> quickCloseSwitch;  // row 2's, once built

  // State ---
  std::shared_ptr<OVTradePositionModel> positionModel;
  std::function<void(const std::string&)> confirmBlock;
  bool showQuickClose = false;
  // A close request is on its way: confirm does nothing until it is answered.
  bool closing() const { return closing_; }

  // Popup ---
  void setupViews() override;

  // Live figures and actions ---
  void onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& position) override;
  void p_updateInfoLabel();
  void p_onConfirmAction() override;
  void onSwitchValueChange(ui::Switch& sender);

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return showQuickClose ? 3 : 2; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return rowHeight; }

 private:
  // Whether the stepper's lots can be closed: a legal step of the position, at most its lots.
  bool p_lotsClosable() const;
  void p_setClosing(bool closing);
  bool closing_ = false;
};
