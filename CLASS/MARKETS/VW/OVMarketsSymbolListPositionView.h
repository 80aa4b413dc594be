#pragma once
// The user's positions in one symbol, folded out under a watch-list quote row: a header bar with
// their count and summed profit that folds the panel open on a tap, then one line per position
// (side, lots, profit, close). Redrawn from the trading-account manager with every draw of its
// row; the fold state lives in the symbol model. Owned by its row; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "TRADE/ML/OVTradePositionModel.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <vector>

class OVMarketsSymbolListPositionViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsSymbolListPositionViewCell)
  // A touch target high: the lines stack with no gap, and each line's close button takes its
  // touches from its own line only.
  static double rowHeight() { return 44; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // Stored even when none; none changes nothing else.
  void setModel(std::shared_ptr<OVTradePositionModel> position);
  // Closes the whole position, after a confirmation unless quick close is on.
  void p_close(const std::shared_ptr<OVTradePositionModel>& position);

  std::shared_ptr<OVTradePositionModel> model;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> profitLabel;
  std::shared_ptr<OVEdgeLabel> sideLabel;
  std::shared_ptr<ui::Button> closeButton;
};

class OVMarketsSymbolListPositionView : public ui::View,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  static std::shared_ptr<OVMarketsSymbolListPositionView> init();

  // None changes nothing.
  void setModel(std::shared_ptr<OVMarketsSymbolModel> model);
  void p_toggle();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(positionArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  std::shared_ptr<OVMarketsSymbolModel> model;
  ui::ViewPtr headerContainer;
  std::shared_ptr<ui::Label> positionLabel;
  std::shared_ptr<ui::Label> profitLabel;
  std::shared_ptr<ui::Button> unFoldButton;
  std::shared_ptr<ui::TableView> table;
  std::vector<std::shared_ptr<OVTradePositionModel>> positionArray;

 private:
  void p_build();
};

// The folded-out row of each style that has one: the style's quote part with the panel under it.
// Row heights count the panel's 25-point bar, and a line a position plus 10 while open.
template <class Base, int kTopGap, int kBottomGap>
class OVMarketsPositionRow : public Base {
 public:
  using Base::Base;
  static double rowHeightWithPositionCount(int64_t count, bool isOpen) {
    const int64_t folded = int64_t(Base::rowHeight()) + kTopGap + 25 + kBottomGap;
    const int64_t line = int64_t(OVMarketsSymbolListPositionViewCell::rowHeight());
    return double(isOpen ? folded + line * count + 10 : folded);
  }
  void qrn_onInitViews() override;
  void setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model) {
    Base::setSymbolModel(model);
    positionView->setModel(std::move(model));
  }
  std::shared_ptr<OVMarketsSymbolListPositionView> positionView;
};
