#include "CHART/KZChart/Charts/BaseChart.h"

#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

#include <algorithm>

BaseChart::BaseChart(const ui::Rect& frame) : ui::View(frame) {}
BaseChart::~BaseChart() = default;

void BaseChart::addBaseGestures() {
  std::weak_ptr<ui::View> weak = shared_from_this();
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto self = std::static_pointer_cast<BaseChart>(weak.lock())) self->onTapView(r.locationInView(self.get()));
  });
  auto pan = std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto self = std::static_pointer_cast<BaseChart>(weak.lock())) self->onPanView(r.locationInView(self.get()));
  });
  const std::shared_ptr<ui::GestureRecognizerDelegate> delegate(shared_from_this(), this);
  tap->setDelegate(delegate);
  pan->setDelegate(delegate);
  addGestureRecognizer(tap);
  addGestureRecognizer(pan);
}

void BaseChart::drawChart() {
  for (auto& layer : visibleLayers_) {
    idleLayers_.push_back(layer);
    removeSublayer(*layer);
  }
  visibleLayers_.clear();
  for (auto& layer : visibleStaticLayers_) {
    idleStaticLayers_.push_back(layer);
    removeSublayer(*layer);
  }
  visibleStaticLayers_.clear();
}

std::shared_ptr<KZShapeCanvas> BaseChart::makeOrGetShapeCanvas() {
  if (idleLayers_.empty()) return std::make_shared<KZShapeCanvas>();
  auto layer = idleLayers_.front();
  idleLayers_.erase(idleLayers_.begin());
  return layer;
}

std::shared_ptr<KZCanvas> BaseChart::makeOrGetStaticCanvas() {
  if (idleStaticLayers_.empty()) return std::make_shared<KZCanvas>();
  auto layer = idleStaticLayers_.front();
  idleStaticLayers_.erase(idleStaticLayers_.begin());
  return layer;
}

ui::Rect BaseChart::squareFrame() const {
  const double side = std::min(bounds().width(), bounds().height());
  return {(bounds().width() - side) / 2, (bounds().height() - side) / 2, side, side};
}

std::shared_ptr<KZShapeCanvas> BaseChart::getKZCanvasEqualFrame() {
  auto layer = makeOrGetShapeCanvas();
  layer->setFrame({0, 0, bounds().width(), bounds().height()});
  addSublayer(layer);
  visibleLayers_.push_back(layer);
  return layer;
}

std::shared_ptr<KZShapeCanvas> BaseChart::getKZCanvasSquareFrame() {
  auto layer = makeOrGetShapeCanvas();
  layer->setFrame(squareFrame());
  addSublayer(layer);
  visibleLayers_.push_back(layer);
  return layer;
}

std::shared_ptr<KZCanvas> BaseChart::getKZStaticCanvasEqualFrame() {
  auto layer = makeOrGetStaticCanvas();
  layer->setFrame({0, 0, bounds().width(), bounds().height()});
  addSublayer(layer);
  visibleStaticLayers_.push_back(layer);
  return layer;
}

std::shared_ptr<KZCanvas> BaseChart::getKZStaticCanvasSquareFrame() {
  auto layer = makeOrGetStaticCanvas();
  layer->setFrame(squareFrame());
  addSublayer(layer);
  visibleStaticLayers_.push_back(layer);
  return layer;
}

void BaseChart::setFrame(const ui::Rect& frame) {
  ui::View::setFrame(frame);
  for (auto& [key, layer] : lineLayerDictionary_) layer->setFrame({0, 0, frame.width(), frame.height()});
  for (auto& [key, layer] : pieLayerDictionary_) layer->setFrame(squareFrame());
}
