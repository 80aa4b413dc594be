#pragma once
// The row of the pending-orders list: one card per order with symbol and lots, side badge, the
// pending price beside the live current price, stops, order time and the edit and cancel buttons.
// The row only draws and forwards the two buttons to the list's blocks; it opens the symbol page
// and, on a long press, the quick order ticket itself. The table owns its rows. Main thread only.

#include "MARKETS/ML/OVTradePendingModel.h"
#include "TRADE/VW/OVTradeCardCell.h"

#include <functional>
#include <memory>
#include <optional>

class OVTitleValueNewView;

class OVTradePendingListCell : public OVTradeCardCell {
 public:
  using OVTradeCardCell::OVTradeCardCell;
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

  void p_onSettingAction(ui::Button& button) override;
  void p_onCloseAction(ui::Button& button) override;

  std::shared_ptr<OVTitleValueNewView> pendingPriceView, currentPriceView;

 protected:
  std::optional<CardSymbol> p_cardSymbol() const override;

 private:
  std::shared_ptr<OVTradePendingModel> pendingModel_;
};
