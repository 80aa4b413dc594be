#pragma once
// The row of the pending-orders list: one card per order with symbol and lots, side badge, the
// pending price beside the live current price, stops, order time and the edit and cancel buttons.
// The row only draws and forwards the two buttons to the list's blocks; it opens the symbol page
// and, on a long press, the quick order ticket itself. The table owns its rows. Main thread only.

#include "BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/ML/OVTradePendingModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <optional>

class OVEdgeLabel;
class OVTitleValueNewView;

class OVTradePendingListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTradePendingListCell)
  static double rowHeight() { return 163; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // Stores the order and refills every label; none leaves the labels as they were.
  void setPendingModel(const std::shared_ptr<OVTradePendingModel>& pending);
  const std::shared_ptr<OVTradePendingModel>& pendingModel() const { return pendingModel_; }

  std::function<void()> onClosePendingBlock;
  std::function<void()> onUpdatePendingBlock;
  void setOnClosePendingBlock(std::function<void()> block) { onClosePendingBlock = std::move(block); }
  void setOnUpdatePendingBlock(std::function<void()> block) { onUpdatePendingBlock = std::move(block); }

  void p_onSettingAction(ui::Button& button);
  void p_onCloseAction(ui::Button& button);

  // Views ---
  ui::ViewPtr container;
  std::shared_ptr<ui::Label> titleLabel, slLabel, tpLabel, timeLabel;
  std::shared_ptr<OVEdgeLabel> sideLabel;
  std::shared_ptr<OVTitleValueNewView> pendingPriceView, currentPriceView;
  ui::ViewPtr line;
  std::shared_ptr<ui::Button> settingButton, closeButton;

 private:
  void p_openSymbol();
  std::shared_ptr<OVTradePendingModel> pendingModel_;
  std::optional<double> shownTime_;
};
