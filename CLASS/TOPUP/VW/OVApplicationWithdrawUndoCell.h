#pragma once
// A withdrawal record row that may still be undone: the funds record row with an Undo button at
// the bottom right, level with the status, which the row moves to the bottom left. The row hands
// its owner nothing but the tap; the owner captures the record when it fills the row. The table
// owns its rows; main thread only.

#include "TOPUP/VW/OVTopupHistoryTableViewCell.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}

class OVApplicationWithdrawUndoCell : public OVTopupHistoryTableViewCell {
 public:
  using OVTopupHistoryTableViewCell::OVTopupHistoryTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawUndoCell)
  static double rowHeight() { return 130; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // Made on first access.
  const std::shared_ptr<ui::Button>& undoButton();
  void setUndoBlock(std::function<void()> block) { undoBlock = std::move(block); }

  std::function<void()> undoBlock;

 private:
  std::shared_ptr<ui::Button> undoButton_;
};
