#pragma once
// A dashed line: horizontal, a band of dashes as high as the view along its whole width; vertical,
// a column of dashes as wide as the view, centred on its left edge. It draws once it has a size
// and again whenever its size changes. Main thread only.

#include "UIKit/Drawing/Layer.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>

class OVApplicationDashLineView : public ui::View {
 public:
  explicit OVApplicationDashLineView(const ui::Rect& frame = {});
  static std::shared_ptr<OVApplicationDashLineView> dashLineViewWithQrnSettleLineLength(
      int64_t lineLength, int64_t lineSpacing, const ui::Color& storkColor, const ui::Color& fillColor, bool isHorizonal);

  // Stores the settings, drops the drawn line and draws a new one now.
  void redrawWithQrnSettleLineLength(int64_t lineLength, int64_t lineSpacing, const ui::Color& storkColor,
                                     const ui::Color& fillColor);
  // Builds and attaches one line layer.
  std::shared_ptr<ui::ShapeLayer> drawDashLineByCAShapeLayerWithQrnSettleLineLength(
      int64_t lineLength, int64_t lineSpacing, const ui::Color& lineColor, const ui::Color& fillColor, bool horizontal);
  void layoutSubviews() override;

  std::shared_ptr<ui::ShapeLayer> shapeLayer;
  int64_t lineLength = 2;
  int64_t lineSpacing = 2;
  ui::Color storkColor = ui::Color::white(2.0 / 3);
  ui::Color fillColor = ui::Color::clear();
  bool isHorizonal = true;

 private:
  void storeSettings(int64_t lineLength, int64_t lineSpacing, const ui::Color& storkColor, const ui::Color& fillColor);

  ui::Rect drawnBounds_;
};
