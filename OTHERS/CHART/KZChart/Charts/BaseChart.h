#pragma once
// The base of the line-type charts (the time-share chart): a pool of full-size shape layers
// handed out during a redraw and all taken back at the start of the next, so a redraw never
// piles up layers and a chart asking for the same layers in the same order gets the same layer
// for each role; and a tap and a pan whose positions reach two hooks. Main thread only.

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"
#include "CHART/KZGraphics/Canvas/BaseCanvas/KZShapeCanvas.h"
#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Views/View.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BaseChart : public ui::View, public ui::GestureRecognizerDelegate {
 public:
  explicit BaseChart(const ui::Rect& frame);
  ~BaseChart() override;

  // The start of every redraw: every handed-out layer goes back to the pool.
  virtual void drawChart();
  // One shape layer covering the view, from the pool (oldest idle first).
  std::shared_ptr<KZShapeCanvas> getKZCanvasEqualFrame();
  std::shared_ptr<KZShapeCanvas> getKZCanvasSquareFrame();
  std::shared_ptr<KZCanvas> getKZStaticCanvasEqualFrame();
  std::shared_ptr<KZCanvas> getKZStaticCanvasSquareFrame();
  std::shared_ptr<KZShapeCanvas> makeOrGetShapeCanvas();
  std::shared_ptr<KZCanvas> makeOrGetStaticCanvas();

  void setFrame(const ui::Rect& frame);

  virtual void onTapView(ui::Point) {}
  virtual void onPanView(ui::Point) {}

  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(ui::GestureRecognizer&,
                                                                           ui::GestureRecognizer&) override {
    return true;
  }
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer&) override { return true; }

  std::map<std::string, std::shared_ptr<ui::Layer>>& lineLayerDictionary() { return lineLayerDictionary_; }
  std::map<std::string, std::shared_ptr<ui::Layer>>& pieLayerDictionary() { return pieLayerDictionary_; }
  const std::vector<std::shared_ptr<KZShapeCanvas>>& visibleLayers() const { return visibleLayers_; }
  const std::vector<std::shared_ptr<KZShapeCanvas>>& idleLayers() const { return idleLayers_; }

 protected:
  // Adds the tap and pan recognizers; call once the chart is owned by a shared_ptr.
  void addBaseGestures();

 private:
  ui::Rect squareFrame() const;
  std::map<std::string, std::shared_ptr<ui::Layer>> lineLayerDictionary_, pieLayerDictionary_;
  std::vector<std::shared_ptr<KZShapeCanvas>> visibleLayers_, idleLayers_;
  std::vector<std::shared_ptr<KZCanvas>> visibleStaticLayers_, idleStaticLayers_;
};
