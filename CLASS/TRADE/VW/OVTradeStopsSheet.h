#pragma once
// The frame both stop sheets share (open position, pending order): a title with a close button,
// a list of rows with a folded or unfolded stop-loss and take-profit row, and a confirm button.
// It grows as rows unfold and never shrinks, swaps a stop row's class with its switch, and runs
// the stop checks (take-profit first) before a subclass sends. Held by the popup list while
// shown; main thread only.

#include "COMMON/POPUP/OVOrderSheet.h"
#include "COMMON/ROWITEM/OVRowItem.h"


#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVMarketsSLCell;

class OVTradeStopsSheet : public OVOrderSheet {
 public:
  static constexpr double rowHeight = 40;
  static constexpr int64_t rows = 4;

  // Parts ---
  std::shared_ptr<ui::Button> confirmButton;
  std::shared_ptr<OVMarketsSLCell> slCell;
  std::shared_ptr<OVMarketsSLCell> tpCell;

  // Working stop levels; none: off ---
  std::optional<std::string> sl;
  std::optional<std::string> tp;

  // The list's height as last fitted to its content.
  double listHeight() const { return listHeight_; }

  // Popup ---
  void setupViews() override;
  void layoutSubviews() override;

  // Rows ---
  virtual std::vector<std::shared_ptr<OVRowItem>>& dataSourceArray() = 0;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray().size()); }
  // Titles the sheet with side and symbol and takes the stored levels as the working ones; a
  // level unfolds its row only when it is above zero.
  void p_loadLevels(const std::string& direction, const std::string& symbol, const std::string& storedSl,
                    const std::string& storedTp, int64_t stopLossType, int64_t takeProfitType);
  // Folds or unfolds the stop row of `type`; the two kinds never share reused cells.
  void updateSLTPRowItem(int64_t type, bool expand);

  // Actions ---
  virtual void p_onSwitchChanged(bool takeProfit, bool on) = 0;

 protected:
  bool p_expanded(int64_t type);
  // Names the row, keeps it, sets its switch and sends its switch and value to the sheet.
  void p_bindStopRow(const std::shared_ptr<OVMarketsSLCell>& row, bool takeProfit);
  virtual void p_updateStopCell(bool takeProfit) = 0;
  // Clears a folded level, refuses an unfolded one its stepper does not accept (an empty one
  // included) with a shake and a message; take-profit first. False when a level was refused.
  bool p_checkStops(int64_t takeProfitType, int64_t stopLossType);

 private:
  void p_fitHeight();
  double listHeight_ = rowHeight * rows;
  double bottom_ = 0;
  bool fitting_ = false;
};
