#pragma once
// The frame both stop sheets share (open position, pending order): a title with a close button,
// a list of rows with a folded or unfolded stop-loss and take-profit row, and a confirm button.
// It grows as rows unfold and never shrinks, swaps a stop row's class with its switch, and runs
// the stop checks (take-profit first) before a subclass sends. Held by the popup list while
// shown; main thread only.

#include "COMMON/POPUP/OVOrderSheet.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "MARKETS/VW/OVMarketsSLCell.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class OVTradeStopsSheet : public OVOrderSheet {
 public:
  static constexpr double rowHeight = 40;
  static constexpr int64_t rows = 4;

  // What the stop rows take of the order, as each sheet's model holds it.
  struct StopBasis {
    std::string direction, tickSize, limitLevelPrice, lots, contractSize;
    int64_t limitLevel = 0;  // the smallest stop distance, in ticks
    uint64_t priceScale = 0;
  };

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
  // level unfolds its row only when it is above zero. The list then loads again.
  void p_loadLevels(const std::string& direction, const std::string& symbol, const std::string& storedSl,
                    const std::string& storedTp, int64_t stopLossType, int64_t takeProfitType);
  // Folds or unfolds the stop row of `type`; the two kinds never share reused cells.
  void updateSLTPRowItem(int64_t type, bool expand);

  // Actions ---
  virtual void p_onSwitchChanged(bool takeProfit, bool on) = 0;

 protected:
  // Builds a `Sheet` that hands `completion` the saved order, shows it over `controller`, loads
  // `order` into it and rounds its top corners.
  template <class Sheet, class Order>
  static std::shared_ptr<Sheet> p_present(const std::shared_ptr<Order>& order,
                                          const std::shared_ptr<ui::ViewController>& controller,
                                          typename Sheet::Completion completion) {
    auto sheet = OVBasePopup::create<Sheet>();
    sheet->confirmBlock = std::move(completion);
    sheet->ov_showSheetPopupOn(controller);
    sheet->updatePositionModel(order);
    sheet->p_roundTopCorners();
    return sheet;
  }
  void p_roundTopCorners();

  bool p_expanded(int64_t type);
  // The row at `path` (the last one past the end) and its reused cell.
  std::pair<std::shared_ptr<OVRowItem>, ui::TableViewCellPtr> p_reuseRow(ui::TableView& table,
                                                                          const ui::IndexPath& path);
  // Fills the rows both sheets have, the lots row and the two stop rows; false for any other.
  // No lots: the lots row stays empty.
  bool p_bindSharedRow(const OVRowItem& item, const ui::TableViewCellPtr& cell, int64_t takeProfitType,
                       const std::optional<std::string>& lots);
  // Names the row, keeps it, sets its switch and sends its switch and value to the sheet.
  void p_bindStopRow(const std::shared_ptr<OVMarketsSLCell>& row, bool takeProfit);
  virtual void p_updateStopCell(bool takeProfit) = 0;
  // Clears a folded level, refuses an unfolded one its stepper does not accept (an empty one
  // included) with a shake and a message; take-profit first. False when a level was refused.
  bool p_checkStops(int64_t takeProfitType, int64_t stopLossType);
  // A switched-on level is the stored one, else one and a half stop distances from `from`, in
  // whole ticks; a switched-off one is none. Folds or unfolds the row of `type` to match.
  void p_switchLevel(bool takeProfit, bool on, const std::string& stored, const std::string& from,
                     const StopBasis& basis, int64_t type);
  // The parts of a stop row's update that come from the order and the working level; the sheet
  // adds prices, side, pending and rate.
  OVMarketsSLUpdate p_stopUpdate(bool takeProfit, const StopBasis& basis) const;

 private:
  void p_fitHeight();
  double listHeight_ = rowHeight * rows;
  double bottom_ = 0;
  bool fitting_ = false;
};
