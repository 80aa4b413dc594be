#pragma once
// The TD sequential study over the candles: a dot above (up run) or below (down run) every
// counted bar, a thin line joining the dots of one run, arrows at the bars the script marks as
// an opportunity or a risk, and dashed level lines from each completed setup (count 9 or -9) to
// the next. The counts come from the "TDIndex" script; the layer spans the whole content and
// draws every bar. Not offered by the chart's lists. Main thread only.

#include "CHART/StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"

class DLineScaler;

class TDLayer : public BaseIndexLayer {
 public:
  TDLayer();
  ~TDLayer() override;

  std::string className() const override { return "TDLayer"; }
  void setKLineArray(const KLineBars& bars) override;
  void getIndexWithRange(KZRange range, double& max, double& min) override;
  void updateLayerWithRange(KZRange range, double max, double min) override;
  std::optional<ui::AttributedString> attrStringWithIndex(std::int64_t index) const override;
  void setFrame(const ui::Rect& frame) override;

  void registerSideForPositiveColor(ui::Color positive, ui::Color negative, ui::Color upDownLine);

  const KLineBars& kLineAry() const { return kLineAry_; }
  std::int64_t dashLineCount() const { return dashLineCount_; }
  const std::shared_ptr<ui::ShapeLayer>& redArrowLayer() const { return redArrowLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& greenArrowLayer() const { return greenArrowLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& upDownLineLayer() const { return upDownLineLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& upDashLineLayer() const { return upDashLineLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& downDashLineLayer() const { return downDashLineLayer_; }
  DLineScaler& lineScaler();

 private:
  KLineBars kLineAry_;
  std::shared_ptr<ui::ShapeLayer> redArrowLayer_, greenArrowLayer_, upDownLineLayer_, upDashLineLayer_,
      downDashLineLayer_;
  std::shared_ptr<DLineScaler> lineScaler_;
  std::int64_t dashLineCount_ = 0;
};
