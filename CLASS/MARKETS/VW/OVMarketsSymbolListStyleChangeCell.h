#pragma once
// The change-style quote row (display style 1): code and description on the left, the bid and
// the quote time in the middle, the change in percent in a box of its sign's colour on the right.
// When the shown bid changes and flashing is on, a gradient in the tint of the move lights the
// row and fades out in half a second. A long press opens the sell ticket. The owning list hands
// it models; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVMarketsSymbolListStyleChangeCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsSymbolListStyleChangeCell)
  static double rowHeight() { return 54; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // Fills the row and flashes it when the bid it shows changed; none changes nothing.
  void setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model);
  static ui::Color gradientColorWithColor(const ui::Color& color);

  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  ui::ViewPtr container;
  ui::ViewPtr riseGradient;
  ui::ViewPtr fallGradient;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> descLabel;
  std::shared_ptr<ui::Label> bidLabel;
  std::shared_ptr<ui::Label> timeLabel;
  std::shared_ptr<OVEdgeLabel> chgLabel;
  std::shared_ptr<ui::ImageView> closeImageView;
  ui::ViewPtr longTapHandleView;
};

namespace quoterow {
// Lights `rise` (bidRiseType 1) or `fall` (2) at full opacity and fades both out over 0.5 s,
// in place of a fade still running.
void flash(ui::View& rise, ui::View& fall, int64_t bidRiseType);
// A gradient overlay of the row or tile: opacity 0, no touches, filling `parent`.
ui::ViewPtr flashOverlay(const ui::Rect& frame, uint64_t style, const ui::Color& from, const ui::Color& to);
}  // namespace quoterow
