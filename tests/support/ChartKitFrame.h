#pragma once
// Test and benchmark support: one candle-chart frame put together from the chart kit alone, the
// way a K-line chart stands on it: candles in two shape layers (rising, falling), indicator
// lines in shape layers, grid, price axis, time axis and line titles in a canvas layer, and the
// cross-hair overlay. Only the visible window of bars is scaled and drawn, and every path is
// rebuilt at each draw. Not the product chart: a fixture for pictures and timings. Main thread.

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"
#include "CHART/KZGraphics/Canvas/BaseCanvas/KZShapeCanvas.h"
#include "CHART/KZGraphics/DataScaler/DKLineScaler.h"
#include "CHART/KZGraphics/DataScaler/DLineScaler.h"
#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/Renderer/KZAxisRenderer.h"
#include "CHART/KZGraphics/Renderer/KZGridRenderer.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "CHART/KZGraphics/Shape/KZPath.h"
#include "CHART/Model/KLineData.h"
#include "CHART/StockChart/QueryView/CrissCrossQueryView.h"
#include "UIKit/Views/View.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace chartkit {

// One indicator line: a value per bar (the empty marker where there is none).
struct Series {
  std::string title;
  ui::Color color;
  std::vector<double> values;
};

// The series of an indicator calculator's result, by title.
inline std::vector<double> seriesOf(const boost::json::value& result, const std::string& title) {
  std::vector<double> out;
  if (!result.is_array()) return out;
  for (const auto& row : result.as_array()) {
    const auto* v = row.is_object() ? row.as_object().if_contains(title) : nullptr;
    out.push_back(v && v->is_number() ? v->to_number<double>() : kKZEmptyValue);
  }
  return out;
}

class ChartKitFrame {
 public:
  static constexpr double kTop = 15;         // the title strip
  static constexpr double kTimeStrip = 18;   // under the candles
  static constexpr double kPriceStrip = 50;  // right of them

  explicit ChartKitFrame(ui::Size size, int digits = 5) : digits_(digits) {
    view = std::make_shared<ui::View>(ui::Rect{0, 0, size.width, size.height});
    view->setBackgroundColor(ui::Color::whiteColor());
    view->setClipsToBounds(true);
    plot_ = {0, kTop, size.width - kPriceStrip, size.height - kTop - kTimeStrip};
    gridCanvas_ = std::make_shared<KZCanvas>();
    view->addSublayer(gridCanvas_);
    rising_ = candleLayer(ui::Color::rgb255(234, 82, 83));
    falling_ = candleLayer(ui::Color::rgb255(77, 166, 73));
    text_ = std::make_shared<KZCanvas>();
    view->addSublayer(text_);

    grid_ = std::make_shared<KZGridRenderer>();
    grid_->width = 0.25;
    grid_->color = ui::Color::rgb255(200, 203, 210);
    grid_->grid = KZGridRectMake(plot_, plot_.height() / 4, plot_.width() / 4);

    priceAxis_ = axisRenderer(KZAxisLineMake(KZRightLineRect(plot_), -3, plot_.height() / 4), KZRatioCenterRight);
    priceAxis_->stringBlock = [this](std::int64_t, std::int64_t, ui::Point end) {
      return candles_.getPriceWithPoint({0, end.y - plot_.minY()});
    };

    timeAxis_ = axisRenderer(KZAxisLineMake(KZBottomLineRect(plot_), 3, 0), KZRatioBottomCenter);

    gridCanvas_->addRenderer(grid_);
    text_->addRenderer(priceAxis_);
    text_->addRenderer(timeAxis_);

    crossHair = CrissCrossQueryView::create({0, kTop, size.width, size.height - kTop});
    crossHair->rightKLinePadding = kPriceStrip;
    crossHair->xAxisOffsetY = plot_.height() + 2;
    crossHair->setHidden(true);
    view->addSubview(crossHair);
  }

  void setBars(std::vector<std::shared_ptr<KLineData>> bars, std::vector<Series> series) {
    bars_ = std::move(bars);
    candles_.setObjArray(bars_, &KLineData::kzOpen, &KLineData::kzClose, &KLineData::kzHigh, &KLineData::kzLow);
    lines_.clear();
    for (auto& s : series) {
      Line line{std::move(s), std::make_shared<DLineScaler>(), std::make_shared<KZShapeCanvas>(),
                std::make_shared<KZStringRenderer>()};
      line.scaler->setDataAry(line.series.values);
      line.layer->setFillColor(std::nullopt);
      line.layer->setStrokeColor(line.series.color);
      line.layer->setLineWidth(1);
      line.layer->setLineJoin(ui::LineJoin::Round);
      line.title->setFont(ui::Font::numberFont(8.5));
      line.title->setColor(line.series.color);
      line.title->offSetRatio = KZRatioCenterRight;
      view->addSublayer(line.layer);
      text_->addRenderer(line.title);
      lines_.push_back(std::move(line));
    }
  }

  // Scales and draws the bars of `window` and their lines, with the axes' texts.
  void drawWindow(KZRange window) {
    const auto [from, to] = KZRangeWithin(window, static_cast<std::int64_t>(bars_.size()));
    window_ = {from, to - from};
    const double slot = plot_.width() / static_cast<double>(std::max<std::int64_t>(window_.length, 1));
    const double shift = -static_cast<double>(from) * slot;

    double max = kKZEmptyValue, min = kKZMinSearchStart;
    std::int64_t maxIndex = 0, minIndex = 0;
    getKLineMax(bars_, max, min, maxIndex, minIndex, window_);
    for (const Line& l : lines_)
      for (std::int64_t i = from; i < to; ++i) {
        const double v = l.series.values[i];
        if (v == kKZEmptyValue) continue;
        max = std::max(max, v), min = std::min(min, v);
      }
    const double margin = (max - min) * 0.05;
    candles_.setMax(priceText(max + margin));
    candles_.setMin(priceText(min - margin));
    candles_.rect = {0, 0, plot_.width(), plot_.height()};
    candles_.shapeInterval = std::min(3.0, slot * 0.3);
    candles_.shapeWidth = slot - candles_.shapeInterval;
    candles_.updateScalerWithRange(window_);

    ui::Path up, down;
    for (std::int64_t i = from; i < to; ++i) {
      const auto& bar = *bars_[i];
      KZPathAddKShape(kzFloatValue(bar.closePrice) >= kzFloatValue(bar.openPrice) ? up : down, candles_.kShapes()[i]);
    }
    const ui::Rect candleFrame{shift, plot_.minY(), slot * static_cast<double>(bars_.size()), plot_.height()};
    rising_->setFrame(candleFrame);
    falling_->setFrame(candleFrame);
    rising_->setPath(std::move(up));
    falling_->setPath(std::move(down));

    double titleX = 4;
    for (Line& l : lines_) {
      l.scaler->rect = {shift, 0, slot * static_cast<double>(bars_.size()), plot_.height()};
      l.scaler->max = kzDoubleValue(candles_.max());
      l.scaler->setMin(kzDoubleValue(candles_.min()));
      l.scaler->xMaxCount = bars_.size();
      l.scaler->updateScalerWithRange(window_);
      ui::Path path;
      KZPathAddRangePoints(path, l.scaler->linePoints().data(), l.scaler->linePoints().size(), window_);
      l.layer->setFrame({0, plot_.minY(), plot_.width(), plot_.height()});
      l.layer->setPath(std::move(path));
      const double last = to > from ? l.series.values[to - 1] : kKZEmptyValue;
      l.title->string = l.series.title + ":" + (last == kKZEmptyValue ? std::string("--") : priceText(last));
      l.title->point = {titleX, kTop / 2};
      titleX = l.title->boxForTextSize(l.title->textSize()).maxX() + 8;
    }

    timeAxis_->removeAllPointString();
    const std::int64_t every = std::max<std::int64_t>(window_.length / 4, 1);
    for (std::int64_t i = from + every / 2; i < to; i += every) {
      const double x = (static_cast<double>(i) + 0.5) * slot + shift;
      timeAxis_->addString(bars_[i]->pt().substr(5), {x, plot_.maxY()});
    }
    gridCanvas_->setNeedsDisplay();
    text_->setNeedsDisplay();
  }

  // Puts the cross-hair on bar `index` at its close, with its values in the panel.
  void showCrossHairAt(std::int64_t index) {
    const double slot = plot_.width() / static_cast<double>(std::max<std::int64_t>(window_.length, 1));
    const double x = (static_cast<double>(index - window_.location) + 0.5) * slot;
    const double y = candles_.getPointYWithPrice(kzFloatValue(bars_[index]->closePrice));
    crossHair->setHidden(false);
    crossHair->queryView()->setQueryData(bars_[index]);
    crossHair->setYString(candles_.getPriceWithPoint({0, y}), bars_[index]->pt().substr(5));
    crossHair->setCenterPoint({x, y});
  }

  const DKLineScaler& candles() const { return candles_; }

  std::shared_ptr<ui::View> view;
  std::shared_ptr<CrissCrossQueryView> crossHair;

 private:
  struct Line {
    Series series;
    std::shared_ptr<DLineScaler> scaler;
    std::shared_ptr<KZShapeCanvas> layer;
    std::shared_ptr<KZStringRenderer> title;
  };

  static std::shared_ptr<KZAxisRenderer> axisRenderer(KZAxis axis, ui::Point ratio) {
    auto r = std::make_shared<KZAxisRenderer>();
    r->width = 0.25;
    r->color = ui::Color::rgb255(150, 150, 150);
    r->setStrFont(ui::Font::numberFont(9));
    r->setStrColor(ui::Color::rgb255(110, 110, 110));
    r->offSetRatio = ratio;
    r->axis = axis;
    return r;
  }

  std::shared_ptr<KZShapeCanvas> candleLayer(ui::Color color) {
    auto layer = std::make_shared<KZShapeCanvas>();
    layer->setFillColor(color);
    layer->setStrokeColor(color);
    layer->setLineWidth(1);
    view->addSublayer(layer);
    return layer;
  }

  std::string priceText(double value) const {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits_, value);
    return text;
  }

  int digits_;
  ui::Rect plot_;
  std::vector<std::shared_ptr<KLineData>> bars_;
  KZRange window_;
  DKLineScaler candles_;
  std::vector<Line> lines_;
  std::shared_ptr<KZShapeCanvas> rising_, falling_;
  std::shared_ptr<KZCanvas> gridCanvas_, text_;
  std::shared_ptr<KZGridRenderer> grid_;
  std::shared_ptr<KZAxisRenderer> priceAxis_, timeAxis_;
};

}  // namespace chartkit
