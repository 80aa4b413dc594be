#pragma once
// The trend-style quote row (display style 3): the code, the change against the previous close
// in price and percent and the closed mark on top; below, the sparkline and the bid and ask boxes
// tinted after the last move of their price. A long press opens the sell ticket. The owning list
// hands it models; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVMarketsLineView;

class OVMarketsSymbolListStyleLineCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsSymbolListStyleLineCell)
  static double rowHeight() { return 90; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // Fills the row from the model; none changes nothing.
  void setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model);
  static ui::Color backgroundColorWithColor(const ui::Color& color);

  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  ui::ViewPtr container;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> chgLabel;
  std::shared_ptr<OVEdgeLabel> askLabel;
  std::shared_ptr<OVEdgeLabel> bidLabel;
  std::shared_ptr<OVMarketsLineView> lineView;
  std::shared_ptr<ui::ImageView> closeImageView;
};
