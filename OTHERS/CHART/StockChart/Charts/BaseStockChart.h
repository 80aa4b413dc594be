#pragma once
// The base of the candlestick chart: a content scroll view the user drags sideways (every layer
// that belongs to a bar lives in it and moves with it), a background scroll view under it that
// carries the grid and follows the content without bouncing past either end, and a text canvas
// over both that does not scroll. Owns the lower pane's bar scaler and the rising and falling bar
// layers. Main thread only.

#include "CHART/StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"
#include "UIKit/Views/ScrollView.h"

class DBarScaler;
class KZCanvas;

class BaseStockChart : public ui::View, public ui::ScrollViewDelegate {
 public:
  explicit BaseStockChart(const ui::Rect& frame);
  ~BaseStockChart() override;

  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<ui::ScrollView>& backScrollView() const { return backScrollView_; }
  const std::shared_ptr<KZCanvas>& stringLayer() const { return stringLayer_; }
  DBarScaler& volumScaler();
  void setVolumScaler(std::shared_ptr<DBarScaler> scaler) { volumScaler_ = std::move(scaler); }
  const std::shared_ptr<ui::ShapeLayer>& redVolumLayer() const { return redVolumLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& greenVolumLayer() const { return greenVolumLayer_; }

  void setFrame(const ui::Rect& frame);
  // The lower pane, in the content scroll view's coordinates.
  void setVolumRect(const ui::Rect& rect);
  // Aligns the background with the content; subclasses extend it.
  virtual void scrollViewContentSizeDidChange();
  virtual bool volumIsRed(const KLineData&) const { return false; }
  // Rebuilds both bar paths for the bars of `range` (the scaler updated for it first).
  void updateVolumLayer(KZRange range);

  // Drawing hooks, called by the chart's own views within a frame ---
  // The content scroll view has drawn its background; its layers come next.
  virtual void contentWillDrawLayers(ui::Canvas&) {}
  // Everything under the text canvas has been drawn; the canvas comes next.
  virtual void textsWillDraw(ui::Canvas&) {}

 protected:
  // Builds the scroll views and the text canvas; call once the chart is owned by a shared_ptr.
  void buildBase();
  const std::shared_ptr<ui::View>& stringView() const { return stringView_; }

 private:
  std::shared_ptr<ui::ScrollView> scrollView_, backScrollView_;
  std::shared_ptr<ui::View> stringView_;  // carries the text canvas above both scroll views
  std::shared_ptr<KZCanvas> stringLayer_;
  std::shared_ptr<DBarScaler> volumScaler_;
  std::shared_ptr<ui::ShapeLayer> redVolumLayer_, greenVolumLayer_;
  KLineBars volumBars_;

 protected:
  // The bars the lower-pane scaler holds, for the rising/falling split.
  KLineBars& volumBars() { return volumBars_; }
};
