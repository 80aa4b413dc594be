// The K-line chart's decorations: styles, the grid behind both panes, the price and lower-pane
// axes, the date titles, the grid lines ahead of the last bar, the latest and opening price
// lines, and the high and low marks of the visible bars.
#include "CHART/StockChart/Charts/KLineChart.h"
#include "CATEGORY/NSDate+Display.h"
#include "CHART/StockChart/Charts/StockChartMetrics.h"

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"
#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/KZGraphics/DataScaler/DKLineScaler.h"
#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/GUtils/NSDate+KZDate.h"
#include "CHART/KZGraphics/Renderer/KZAxisRenderer.h"
#include "CHART/KZGraphics/Renderer/KZLineRenderer.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "CHART/KZGraphics/Shape/KZPath.h"
#include "CHART/Model/KLineData.h"
#include "RUNINFO/OVApplicationThemeManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
using stock_chart::kRightStrip;
using stock_chart::kTop;

void styleTag(KZStringRenderer& tag) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  tag.setFont(ui::Font::numberFont(9));
  tag.setColor(theme.increasePriceColor);
  tag.borderColor = theme.increasePriceColor;
  tag.fillColor = theme.backgroundColor;
  tag.borderWidth = 0.5;
  tag.radius = 2;
  tag.offSetRatio = KZRatioCenterRight;
}

void styleBox(KZStringRenderer& box) {
  box.setFont(ui::Font::numberFont(9));
  box.setColor(ui::Color::whiteColor());
  box.edgeInsets = {1, 0, 1, 0};
  box.radius = 2;
  box.offSetRatio = KZRatioCenterRight;
}
}  // namespace

void KLineChart::baseConfigRendererAndLayer() {
  for (const auto& layer : {redVolumLayer(), redLineLayer_}) layer->setStrokeColor(riseColor), layer->setFillColor(riseColor);
  for (const auto& layer : {greenVolumLayer(), greenLineLayer_}) layer->setStrokeColor(fallColor), layer->setFillColor(fallColor);
  gridLayer_->setStrokeColor(gridColor);
  gridLayer_->setFillColor(ui::Color::clear());
  gridLayer_->setLineWidth(0.25);

  std::weak_ptr<KLineChart> weak = std::static_pointer_cast<KLineChart>(shared_from_this());
  vAxisRenderer_->setStrColor(axisStringColor);
  vAxisRenderer_->showLine = false;
  vAxisRenderer_->setStrFont(axisFont);
  vAxisRenderer_->offSetRatio = KZRatioTopRight;
  vAxisRenderer_->stringBlock = [weak](std::int64_t index, std::int64_t, ui::Point tick) -> std::string {
    auto self = weak.lock();
    if (!self || index == 0) return "";
    const double value = self->volumScaler().getPriceWithYPixel(tick.y - self->redVolumLayer()->frame().minY());
    return kzFixedText(value, 2) + (self->redVolumLayer()->isHidden() ? "" : "万手");
  };
  kAxisRenderer_->setStrColor(axisStringColor);
  kAxisRenderer_->showLine = false;
  kAxisRenderer_->drawAxisCenter = true;
  kAxisRenderer_->setStrFont(axisFont);
  kAxisRenderer_->offSetRatio = KZRatioTopRight;
  kAxisRenderer_->stringBlock = [weak](std::int64_t index, std::int64_t, ui::Point tick) -> std::string {
    auto self = weak.lock();
    if (!self || index == 0 || self->kLineArray_.empty()) return "";
    return self->kLineScaler_->getPriceWithPoint(tick);
  };
  axisRenderer_->setStrColor(axisStringColor);
  axisRenderer_->showLine = false;
  axisRenderer_->setStrFont(axisFont);

  styleBox(*latestPriceStringRender_);
  styleTag(*latestPriceNameRender_);
  latestPriceNameRender_->string = "Current";
  latestPriceNameRender_->edgeInsets = {1, 5, 1, 5};
  styleBox(*openPriceStringRender_);
  styleTag(*openPriceNameRender_);
  maxStingRender_->setFont(ui::Font::numberFont(9));
  maxStingRender_->setColor(axisStringColor);
  maxStingRender_->offSetRatio = KZRatioCenterRight;
  minStringRender_->setFont(maxStingRender_->font());
  minStringRender_->setColor(maxStingRender_->color());
  minStringRender_->offSetRatio = KZRatioCenterRight;
}

void KLineChart::updateGridBackLayerWithRange(KZRange range) {
  const ui::Rect candle = redLineLayer_->frame(), lower = volumFrame();
  const double r = candle.height() / static_cast<double>(std::max<std::uint64_t>(kAxisSplit, 1));
  const double P = bounds().width() - kRightStrip, W_V = bounds().width();
  ui::Path path;
  KZPathAddGrid(path, KZGridRectMake({candle.minX(), lower.minY(), candle.width(), lower.height()}, r, 0));
  KZPathAddGrid(path, KZGridRectMake(candle, r, 0));
  vAxisRenderer_->axis = KZAxisLineMake(KZLineMake(P, lower.minY(), P, lower.maxY()), 0, r);
  const KZLine price = KZLineMake(P, candle.minY(), P, candle.maxY());
  kAxisRenderer_->axis = KZAxisLineMake(price, 0, KZLengthLine(price) / static_cast<double>(std::max<std::uint64_t>(kAxisSplit, 1)));
  axisRenderer_->removeAllPointString();
  axisRenderer_->axis = KZAxisLineMake(KZBottomLineRect(bounds().offsetBy(-bounds().minX(), -bounds().minY())), 1.5, 0);

  const double offset = scrollView()->contentOffset().x;
  const double titleY = kLineChartHeight() * kLineProportion;
  const auto verticals = [&](double x) {
    KZPathAddLine(path, lineWithX(x, candle));
    KZPathAddLine(path, lineWithX(x, lower));
  };
  const auto [from, to] = KZRangeWithin(range, static_cast<std::int64_t>(kLineArray_.size()));
  for (std::int64_t i = from; i < to; ++i) {
    const auto& bar = *kLineArray_[static_cast<std::size_t>(i)];
    const std::string& title = kLineTitle(bar);
    if (title.empty()) continue;
    const double x = (static_cast<double>(i) + 0.5) * barStep();
    verticals(x);
    axisRenderer_->addString(title, {x - offset, titleY});
  }
  const double C = contentWidth();
  if (W_V > C && !kLineArray_.empty()) {
    double x = C;
    foundation::Date d = kLineArray_.back()->kzKLineDate();
    const double interval = kLineScaler_->interval();
    while (x < W_V) {
      foundation::Date next;
      std::int64_t steps = 0;
      if (kStyle_ == 0 || kStyle_ == 1) {
        next = dateAddMonthScalerFirstDay(d, 1);
        steps = interValDayWithoutWeekEndDay(d, next);
      } else if (kStyle_ == 2) {
        next = dateAddMonthScalerFirstDay(d, 3);
        steps = interValWeek(d, next);
      } else if (kStyle_ == 3) {
        next = dateAddYearScalerFistMonthDay(d, 2);
        steps = interValMonth(d, next);
      } else {
        break;
      }
      if (steps <= 0 || interval <= 0) break;
      x += static_cast<double>(steps) * interval;
      verticals(x);
      d = next;
    }
  }
  gridLayer_->setPath(std::move(path));
  stringLayer()->setNeedsDisplay();
}

const std::string& KLineChart::kLineTitle(const KLineData& bar) const {
  static const std::string none;
  const auto found = kLineTitles_.find(&bar);
  return found == kLineTitles_.end() ? none : found->second;
}

void KLineChart::updateKLineTitles(const KLineBars& bars, std::size_t unchangedBefore) {
  // A title depends only on the dates before it: a tick keeps every title up to the first bar
  // that is another bar or has another date, and works out the rest from the steps kept there.
  std::size_t from = 0;
  if (titlesStyle_ == kStyle_) {
    const std::size_t n = std::min(titleSteps_.size(), bars.size());
    from = std::min(unchangedBefore, n);
    while (from < n && titleSteps_[from].bar == bars[from].get() && titleSteps_[from].date == bars[from]->kzKLineDate()) ++from;
  }
  if (from == 0) kLineTitles_.clear();
  else
    for (std::size_t i = from; i < titleSteps_.size(); ++i) kLineTitles_.erase(titleSteps_[i].bar);
  titlesStyle_ = kStyle_;
  titleSteps_.resize(from);
  // Kept by bar identity for the list now shown; the list holds the bars alive.
  std::map<const KLineData*, std::string>& titles = kLineTitles_;
  // Styles 2 and 3 carry the month or year of the last title from bar to bar.
  std::int64_t carried = from ? titleSteps_[from - 1].carried : (kStyle_ == 2 ? -2 : 0);
  // Times and days as every other screen writes them in the app language; a day on the axis goes
  // without its year, which the axis leaves no room for.
  const OVDateShown shown = kStyle_ == 0 ? OVDateShown::time : OVDateShown::axisDay;
  for (std::size_t i = from; i < bars.size(); ++i) {
    const KLineData& bar = *bars[i];
    const foundation::Date date = bar.kzKLineDate();
    if (kStyle_ == 0 || kStyle_ == 1) {
      if (i % 8 == 0) titles[&bar] = ov_dateText(date, shown);
    } else if (kStyle_ == 2) {
      const std::int64_t m = month(date);
      if (std::llabs(carried - m) > 2) {
        std::string& title = titles[&bar];
        title = stringWithFormat(date, "MM");
        carried = m;
        if (std::atoi(title.c_str()) == 1) title = stringWithFormat(date, "yyyy-MM");
      }
    } else if (kStyle_ == 3) {
      const std::int64_t y = year(date);
      if (carried < y) {
        titles[&bar] = stringWithFormat(date, "yyyy-MM");
        carried = y + 1;
      }
    }
    titleSteps_.push_back({&bar, date, carried});
  }
}

void KLineChart::hidePriceLine(KZLineRenderer& line, KZStringRenderer& box, KZStringRenderer& tag) {
  line.line = KZLineMake(0, 0, 0, 0);
  box.string.clear();
  tag.string.clear();
  tag.edgeInsets = {};
  settlePriceBoxes();
  stringLayer()->setNeedsDisplay();
}

void KLineChart::settlePriceBoxes() {
  // An opening price a few points from the latest would put its box and tag under the latest
  // ones: they move off to the side of the line they stand for, edge to edge with the latest.
  auto& open = *openPriceStringRender_;
  auto& openTag = *openPriceNameRender_;
  const auto& latest = *latestPriceStringRender_;
  open.offset = openTag.offset = {};
  if (!open.string.empty() && !latest.string.empty()) {
    const ui::Rect o = open.boxForTextSize(open.textSize()), l = latest.boxForTextSize(latest.textSize());
    if (o.intersects(l)) {
      const double shift = open.point.y <= latest.point.y ? l.minY() - o.maxY() : l.maxY() - o.minY();
      open.offset.height = openTag.offset.height = shift;
    }
  }
  kAxisRenderer_->clearOf.clear();
  for (const auto& box : {latestPriceStringRender_, openPriceStringRender_})
    if (!box->string.empty()) kAxisRenderer_->clearOf.push_back(box->boxForTextSize(box->textSize()));
}

namespace {
// The scaler reads prices in single precision, so the price is read the same way: a close equal
// to the visible high lands exactly on the pane's top.
double lineY(DKLineScaler& scaler, double price) {
  price = static_cast<float>(price);
  return std::trunc((scaler.getPointYWithPrice(price) + kTop) * 100) / 100;
}
}  // namespace

void KLineChart::updateLatestPriceRender(bool up) {
  if (openPrice_) setOpenPrice(*openPrice_);
  auto& line = *latestPriceLineRender_;
  auto& box = *latestPriceStringRender_;
  auto& tag = *latestPriceNameRender_;
  if (kLineArray_.empty()) return hidePriceLine(line, box, tag);
  const double close = kzDoubleValue(kLineArray_.back()->kzClose());
  const double y = lineY(*kLineScaler_, close);
  if (close <= 0 || y < kTop || y > redLineLayer_->frame().maxY()) return hidePriceLine(line, box, tag);
  const ui::Color colour = up ? riseColor : fallColor;
  const double P = bounds().width() - kRightStrip;
  line.line = KZLineMake(0, y, P, y);
  line.color = colour;
  line.width = 0.5;
  box.string = kLineArray_.back()->kzClose();
  box.fillColor = colour;
  box.point = {P, y};
  tag.setColor(colour);
  tag.borderColor = colour;
  tag.point = {5, y};
  tag.edgeInsets = {1, 5, 1, 5};
  tag.string = "Current";
  settlePriceBoxes();
  stringLayer()->setNeedsDisplay();
}

void KLineChart::setOpenPrice(const std::string& price) {
  openPrice_ = price;
  auto& line = *openPriceLineRender_;
  auto& box = *openPriceStringRender_;
  auto& tag = *openPriceNameRender_;
  if (kLineArray_.empty()) return hidePriceLine(line, box, tag);
  const double value = kzDoubleValue(price);
  const double y = lineY(*kLineScaler_, value);
  if (value <= 0 || y < kTop || y > redLineLayer_->frame().maxY()) return hidePriceLine(line, box, tag);
  const double P = bounds().width() - kRightStrip;
  tag.string = "Opening";
  tag.edgeInsets = {1, 5, 1, 5};
  line.line = KZLineMake(0, y, P, y);
  line.color = riseColor;
  line.width = 0.5;
  box.string = price;
  box.fillColor = riseColor;
  box.point = {P, y};
  tag.setColor(riseColor);
  tag.borderColor = riseColor;
  tag.point = {5, y};
  settlePriceBoxes();
  stringLayer()->setNeedsDisplay();
}

void KLineChart::placeMarks(std::int64_t maxIndex, std::int64_t minIndex) {
  const double offset = scrollView()->contentOffset().x, P = bounds().width() - kRightStrip;
  const auto place = [&](KZStringRenderer& mark, std::int64_t index, bool high) {
    const auto& bar = *kLineArray_[static_cast<std::size_t>(index)];
    const KZKShape& shape = kLineScaler_->kShapes()[static_cast<std::size_t>(index)];
    const double x = (static_cast<double>(index) + 0.5) * barStep() - offset;
    const double y = (high ? shape.high.y : shape.low.y) + kTop;
    const std::string& price = high ? bar.kzHigh() : bar.kzLow();
    if (P - x >= 50) {
      mark.string = "←" + price;
      mark.point = {x, y};
    } else {
      mark.string = price + "→";
      mark.point = {x - std::ceil(mark.textSize().width), y};
    }
  };
  place(*maxStingRender_, maxIndex, true);
  place(*minStringRender_, minIndex, false);
}
