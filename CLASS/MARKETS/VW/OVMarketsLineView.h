#pragma once
// The sparkline of the quote lists: a thin line over a translucent fill with a dashed level line
// at the height of the last value, in the rise colour, or the fall colour while the bound
// symbol's bid is below its previous close. Bind a symbol model (its cached intraday closes are
// drawn) or hand in values. It draws in its frame's size at that moment, so owners give it its
// final frame when they make it. Owned by its row; main thread only.

#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Drawing/Layer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVMarketsLineView : public ui::View {
 public:
  // The zero rectangle takes p(70) x p(38).
  static std::shared_ptr<OVMarketsLineView> initWithFrame(const ui::Rect& frame);
  explicit OVMarketsLineView(const ui::Rect& frame) : ui::View(frame) {}

  // Binding ---

  // Keeps the model and draws its intraday closes; without points the drawing is cleared. The
  // same closes in the same size keep the drawing, turned to the model's colour.
  void setModel(std::shared_ptr<OVMarketsSymbolModel> model);
  // Draws these values (decimal texts, oldest first); `model` stays. An empty list clears.
  void setValues(std::vector<std::string> values);
  void setValues(std::vector<double> values);
  // Draws the current values (nothing to draw clears).
  void stroke();

  std::shared_ptr<OVMarketsSymbolModel> model;
  std::vector<double> values;
  std::shared_ptr<OVApplicationDashLineView> line;
  std::shared_ptr<ui::ShapeLayer> viewShareLayer;
  std::shared_ptr<ui::ShapeLayer> lineShapeLayer;

  // The points of the current drawing, in the view's coordinates (empty while none is shown).
  const std::vector<ui::Point>& drawnPoints() const { return points_; }
  // Where the level line's top stands now.
  double levelLineTop() const;

 private:
  void p_setupViews();
  void clearDrawing();
  ui::Color lineColor() const;
  void recolour();

  std::vector<ui::Point> points_;
  std::optional<ui::Size> drawnSize_;  // the size of the last drawing made, none before the first
  std::shared_ptr<ui::ConstraintGroup> lineTop_;
};
