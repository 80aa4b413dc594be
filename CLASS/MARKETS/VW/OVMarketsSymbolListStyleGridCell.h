#pragma once
// The grid-style quote row (display style 2): up to three symbols side by side, each in a tile
// with its code, bid, change (or the closed mark) and sparkline. A tile flashes a gradient with a
// border when its bid changed and flashing is on; a tap opens the symbol's page, a long press
// the sell ticket. Every fill refills all three tiles, so only the ticking symbol's tile lights
// up. The owning list hands it the symbols; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <vector>

class OVMarketsLineView;

class OVMarketsSymbolListStyleGridView : public ui::View {
 public:
  // Builds the tile in this frame (its final size).
  static std::shared_ptr<OVMarketsSymbolListStyleGridView> initWithFrame(const ui::Rect& frame);
  explicit OVMarketsSymbolListStyleGridView(const ui::Rect& frame) : ui::View(frame) {}

  // Fills the tile and flashes it when the bid it shows changed; none empties the texts.
  void setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model);
  static ui::Color gradientColorWithColor(const ui::Color& color);

  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  ui::ViewPtr riseGrandientView;
  ui::ViewPtr fallGrandientView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> offsetLabel;
  std::shared_ptr<ui::Label> chgLabel;
  std::shared_ptr<OVMarketsLineView> lineView;
  std::shared_ptr<ui::ImageView> closedImageView;

 private:
  void p_setupViews();
};

class OVMarketsSymbolListStyleGridCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsSymbolListStyleGridCell)
  static double rowHeight() { return 134; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // Shows as many tiles as there are symbols (none given: visibility stays) and fills all three.
  void setSymbolArray(std::optional<std::vector<std::shared_ptr<OVMarketsSymbolModel>>> symbols);

  std::vector<std::shared_ptr<OVMarketsSymbolModel>> symbolArray;
  std::shared_ptr<OVMarketsSymbolListStyleGridView> view0;
  std::shared_ptr<OVMarketsSymbolListStyleGridView> view1;
  std::shared_ptr<OVMarketsSymbolListStyleGridView> view2;
};
