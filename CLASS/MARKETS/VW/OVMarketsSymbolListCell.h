#pragma once
// The classic quote row (display style 0): symbol code with its description or quote time, the
// change or a small intraday line, the bid and ask cells with the spread badge between them, the
// day high and low under them, and a mark while the market is closed. What it shows follows the
// quote display settings, re-applied on every save. A tap on a price cell reports the side; a
// long press opens the sell ticket. The owning list hands it models; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/NotificationCenter.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <functional>
#include <memory>

class OVMarketsLineView;

class OVMarketsSymbolListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsSymbolListCell)
  static double rowHeight() { return 60; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;

  // Drawing ---
  // Every symbol-dependent text, visibility and colour; none changes nothing.
  void setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model);
  // Applies the display settings to what the row shows, its price texts included.
  void p_reload();

  // Taps: 0 for the ask cell, 1 for the bid cell.
  void setOnSideTapBlock(std::function<void(int64_t)> block) { onSideTapBlock = std::move(block); }
  void handleAskGesture();
  void handleBidGesture();

  ui::ViewPtr container;
  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  std::function<void(int64_t)> onSideTapBlock;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Label> descLabel;
  std::shared_ptr<ui::Label> riseFallL;
  std::shared_ptr<OVEdgeLabel> askLabel;
  std::shared_ptr<OVEdgeLabel> bidLabel;
  std::shared_ptr<OVEdgeLabel> spreadL;
  std::shared_ptr<OVEdgeLabel> minPriceL;
  std::shared_ptr<OVEdgeLabel> maxPriceL;
  std::shared_ptr<ui::ImageView> aImageView;
  std::shared_ptr<OVMarketsLineView> lineView;
  ui::ViewPtr leftView;

 private:
  void p_layout();
  // The cell backgrounds under coloured cells: each side's move, grey while the market is shut.
  void p_colourCells();
  void p_writePrices();

  foundation::NotificationCenter::Token settingsToken_;
  std::shared_ptr<ui::ConstraintGroup> askLift_;
};
