#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"

#include "UIKit/Drawing/Canvas.h"

OVApplicationDashLineView::OVApplicationDashLineView(const ui::Rect& frame) : ui::View(frame) {}

std::shared_ptr<OVApplicationDashLineView> OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(
    int64_t length, int64_t spacing, const ui::Color& stork, const ui::Color& fill, bool horizontal) {
  auto view = std::make_shared<OVApplicationDashLineView>();
  view->storeSettings(length, spacing, stork, fill);
  view->isHorizonal = horizontal;
  return view;
}

void OVApplicationDashLineView::storeSettings(int64_t length, int64_t spacing, const ui::Color& stork,
                                              const ui::Color& fill) {
  lineLength = length;
  lineSpacing = spacing;
  storkColor = stork;
  fillColor = fill;
}

void OVApplicationDashLineView::redrawWithQrnSettleLineLength(int64_t length, int64_t spacing, const ui::Color& stork,
                                                              const ui::Color& fill) {
  storeSettings(length, spacing, stork, fill);
  if (shapeLayer) removeSublayer(*shapeLayer);
  shapeLayer = drawDashLineByCAShapeLayerWithQrnSettleLineLength(lineLength, lineSpacing, storkColor, fillColor, isHorizonal);
}

std::shared_ptr<ui::ShapeLayer> OVApplicationDashLineView::drawDashLineByCAShapeLayerWithQrnSettleLineLength(
    int64_t length, int64_t spacing, const ui::Color& lineColor, const ui::Color& fill, bool horizontal) {
  const double w = bounds().width(), h = bounds().height();
  auto layer = std::make_shared<ui::ShapeLayer>();
  // Positioned at (w/2, h) when horizontal, (w/2, h/2) when vertical.
  layer->setFrame({{0, horizontal ? h / 2 : 0}, {w, h}});
  layer->setFillColor(fill);
  layer->setStrokeColor(lineColor);
  layer->setLineWidth(horizontal ? h : w);
  layer->setLineJoin(ui::LineJoin::Round);
  layer->setLineDashPattern({double(length), double(spacing)});
  ui::Path path;
  path.moveTo({0, 0});
  path.lineTo(horizontal ? ui::Point{w, 0} : ui::Point{0, h});
  layer->setPath(path);
  addSublayer(layer);
  drawnBounds_ = bounds();
  return layer;
}

void OVApplicationDashLineView::layoutSubviews() {
  ui::View::layoutSubviews();
  if (shapeLayer && drawnBounds_ != bounds()) {
    removeSublayer(*shapeLayer);
    shapeLayer.reset();
  }
  if (!shapeLayer && bounds() != ui::Rect{}) {
    shapeLayer = drawDashLineByCAShapeLayerWithQrnSettleLineLength(lineLength, lineSpacing, storkColor, fillColor, isHorizonal);
  }
}
