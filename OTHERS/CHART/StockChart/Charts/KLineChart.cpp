#include "CHART/StockChart/Charts/KLineChart.h"
#include "CHART/StockChart/Charts/StockChartMetrics.h"

#include "CATEGORY/NSObject+FireBlock.h"
#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"
#include "CHART/KZGraphics/Canvas/BaseCanvas/KZClip.h"
#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/KZGraphics/DataScaler/DKLineScaler.h"
#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/Renderer/KZAxisRenderer.h"
#include "CHART/KZGraphics/Renderer/KZLineRenderer.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "CHART/KZGraphics/Shape/KZPath.h"
#include "CHART/KZGraphics/Shape/KZCulledShapeLayer.h"
#include "CHART/Model/KLineData.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"
#include "CHART/StockChart/QueryView/CrissCrossQueryView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Gestures/PinchGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/Label.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {
using stock_chart::kRightStrip;
constexpr double kTitleHeight = 15;
// The price line's rows reach 8 points either side of it (its box and tag are 13 tall).
constexpr double kPriceHalfRow = 8;

// Decimals of a price text (after its first ".").
std::int64_t decimalsOf(const std::string& text) {
  const auto dot = text.find('.');
  return dot == std::string::npos ? 0 : static_cast<std::int64_t>(text.size() - dot - 1);
}

std::string priceText(double value, std::int64_t digits) { return kzFixedText(value, static_cast<int>(digits)); }
}  // namespace

const std::vector<std::string>& KLineChart::kLineIndexLayerClazzName() {
  static const std::vector<std::string> names{"MA", "EMA", "BOLL"};
  return names;
}

const std::vector<std::string>& KLineChart::kVolumIndexLayerClazzName() {
  static const std::vector<std::string> names{"MACD", "KDJ", "RSI"};
  return names;
}

std::shared_ptr<KLineChart> KLineChart::create(const ui::Rect& frame) {
  auto chart = std::make_shared<KLineChart>(Token{}, frame);
  chart->build();
  return chart;
}

KLineChart::KLineChart(Token, const ui::Rect& frame)
    : BaseStockChart(frame),
      kLineScaler_(std::make_shared<DKLineScaler>()),
      greenLineLayer_(std::make_shared<KZCulledShapeLayer>()),
      redLineLayer_(std::make_shared<KZCulledShapeLayer>()),
      gridLayer_(std::make_shared<ui::ShapeLayer>()),
      axisRenderer_(std::make_shared<KZAxisRenderer>()),
      kAxisRenderer_(std::make_shared<KZAxisRenderer>()),
      vAxisRenderer_(std::make_shared<KZAxisRenderer>()),
      lableKLineIndex_(std::make_shared<ui::Label>()),
      lableVolumIndex_(std::make_shared<ui::Label>()),
      latestPriceLineRender_(std::make_shared<KZLineRenderer>()),
      openPriceLineRender_(std::make_shared<KZLineRenderer>()),
      latestPriceStringRender_(std::make_shared<KZStringRenderer>()),
      latestPriceNameRender_(std::make_shared<KZStringRenderer>()),
      openPriceStringRender_(std::make_shared<KZStringRenderer>()),
      openPriceNameRender_(std::make_shared<KZStringRenderer>()),
      maxStingRender_(std::make_shared<KZStringRenderer>()),
      minStringRender_(std::make_shared<KZStringRenderer>()) {}

KLineChart::~KLineChart() {
  if (hideTimer_) hideTimer_->invalidate();
}

void KLineChart::build() {
  buildBase();
  const double width = bounds().width(), height = bounds().height();
  scrollView()->setFrame({0, 0, width - kRightStrip, height});
  backScrollView()->setFrame({0, 0, width - kRightStrip, height});
  backScrollView()->addSublayer(gridLayer_);
  scrollView()->addSublayer(redLineLayer_);
  scrollView()->addSublayer(greenLineLayer_);
  for (const auto& axis : {axisRenderer_, kAxisRenderer_, vAxisRenderer_}) {
    axis->width = 0.25;
    stringLayer()->addRenderer(axis);
  }
  stringLayer()->addRenderer(openPriceLineRender_);
  stringLayer()->addRenderer(openPriceStringRender_);
  stringLayer()->addRenderer(openPriceNameRender_);
  stringLayer()->addRenderer(latestPriceLineRender_);
  stringLayer()->addRenderer(latestPriceStringRender_);
  stringLayer()->addRenderer(latestPriceNameRender_);
  stringLayer()->addRenderer(maxStingRender_);
  stringLayer()->addRenderer(minStringRender_);
  for (const auto& label : {lableVolumIndex_, lableKLineIndex_}) {
    label->setFont(ui::Font::numberFont(8.5));
    label->setTextAlignment(ui::TextAlignment::Left);
    label->setUserInteractionEnabled(false);
    addSubview(label);
  }
  queryPriceView_ = CrissCrossQueryView::create({0, 0, width, height});
  queryPriceView_->setHidden(true);
  addSubview(queryPriceView_);

  std::weak_ptr<KLineChart> weak = std::static_pointer_cast<KLineChart>(shared_from_this());
  auto pinch = std::make_shared<ui::PinchGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    auto self = weak.lock();
    if (!self) return;
    auto& p = static_cast<ui::PinchGestureRecognizer&>(r);
    double scale = p.scale();
    const std::size_t touches = p.numberOfTouches();
    const double meanX = touches >= 2 ? (p.locationOfTouch(0, self.get()).x + p.locationOfTouch(1, self.get()).x) / 2 : 0;
    self->pinchesViewOnGesturer(p.state(), scale, touches, meanX);
    if (scale != p.scale()) p.setScale(scale);
  });
  auto press = std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto self = weak.lock()) self->longPressViewOnGesturer(r.state(), r.locationInView(self.get()));
  });
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto self = weak.lock()) self->touchIndexLayer(r.locationInView(self.get()));
  });
  tap->setNumberOfTapsRequired(2);
  addGestureRecognizer(pinch);
  addGestureRecognizer(press);
  addGestureRecognizer(tap);

  settingObserver_ = foundation::NotificationCenter::defaultCenter().addObserver(
      kLineSettingChangedNotification, [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->refreshKlineAndVolumIndexLayer();
      });
}

// Geometry ---

double KLineChart::kLineChartHeight() const { return bounds().height() - kTitleHeight; }

ui::Rect KLineChart::kLineFrame() const {
  return {0, kTitleHeight, bounds().width() - kRightStrip, kLineChartHeight() * kLineProportion - kTitleHeight};
}

double KLineChart::candlePaneHeight() const { return kLineFrame().height() - kTitleHeight; }

ui::Rect KLineChart::volumFrame() const {
  const double top = kLineChartHeight() * kLineProportion + kTitleHeight + offsetForLineAndVolume;
  return {0, top, contentWidth(), std::max(0.0, kLineChartHeight() - top)};
}

double KLineChart::barStep() const { return kLineScaler_->shapeWidth + kLineScaler_->shapeInterval; }

double KLineChart::contentWidth() const { return kLineScaler_->contentSize().width; }

std::int64_t KLineChart::priceDigits() const {
  std::int64_t digits = 0;
  for (const auto& bar : kLineArray_) {
    digits = std::max({digits, decimalsOf(bar->kzLow()), decimalsOf(bar->kzHigh())});
    if (digits > 0) break;
  }
  return digits;
}

KZLine KLineChart::lineWithX(double x, const ui::Rect& rect) const { return KZLineMake(x, rect.minY(), x, rect.maxY()); }

bool KLineChart::isRed(const KLineData& bar) const { return kzDoubleValue(bar.kzClose()) >= kzDoubleValue(bar.kzOpen()); }

void KLineChart::layoutSubviews() {
  BaseStockChart::layoutSubviews();
  const double width = bounds().width(), height = bounds().height();
  scrollView()->setFrame({0, 0, width - kRightStrip, height});
  backScrollView()->setFrame({0, 0, width - kRightStrip, height});
  stringView()->setFrame({0, 0, width, height});
  stringLayer()->setFrame({0, 0, width, height});
}

// Bars ---

void KLineChart::setKLineArray(const KLineBars& bars, std::uint64_t style) {
  kStyle_ = style;
  setKLineArray(bars);
}

void KLineChart::setKLineArray(const KLineBars& bars) {
  kLineArray_ = bars;
  if (bars.empty()) {
    // Nothing of an earlier list stays: no candles, no content width.
    kLineScaler_ = std::make_shared<DKLineScaler>();
  } else {
    kLineScaler_->setObjArray(bars, &KLineData::kzOpen, &KLineData::kzClose, &KLineData::kzHigh, &KLineData::kzLow);
  }
  auto volumes = std::make_shared<DBarScaler>();
  if (!bars.empty()) volumes->setObjAry(bars, &KLineData::kzVolume);
  setVolumScaler(volumes);
  volumBars() = bars;
  if (kLineIndexLayer_) kLineIndexLayer_->setKLineArray(bars);
  if (volumIndexLayer_) volumIndexLayer_->setKLineArray(bars);
  updateKLineTitles(bars);
}

void KLineChart::lastKLineChanged() {
  if (kLineArray_.empty()) return;
  // Changes the window has not drawn yet keep their own damage: the narrow redraw drops the marks.
  newestBarMovedOnly_ = !subtreeNeedsDisplay();
  // The scalers read the bars' prices as they scale them, so they see the moved prices already.
  const std::size_t last = kLineArray_.size() - 1;
  if (kLineIndexLayer_) kLineIndexLayer_->setKLineArrayChangedFrom(kLineArray_, last);
  if (volumIndexLayer_) volumIndexLayer_->setKLineArrayChangedFrom(kLineArray_, last);
  updateKLineTitles(kLineArray_, last);
}

void KLineChart::appendKLine(const std::shared_ptr<KLineData>& bar) {
  if (kLineArray_.empty()) return setKLineArray(KLineBars{bar});
  newestBarMovedOnly_ = false;
  const std::size_t added = kLineArray_.size();
  kLineArray_.push_back(bar);
  kLineScaler_->appendObj(bar);
  volumScaler().appendObj(bar);
  volumBars().push_back(bar);
  if (kLineIndexLayer_) kLineIndexLayer_->setKLineArrayChangedFrom(kLineArray_, added);
  if (volumIndexLayer_) volumIndexLayer_->setKLineArrayChangedFrom(kLineArray_, added);
  updateKLineTitles(kLineArray_, added);
  // The content is a bar wider at once, so that the owner may scroll to the new bar before the
  // updateChart that follows, which then draws the window once, where it ends.
  baseConfigKLineLayer();
  awaitingUpdate_ = true;
}

namespace {

// Whether `layer` already draws the indicator at `index` of `names`.
bool drawsIndicator(const std::shared_ptr<BaseIndexLayer>& layer, const std::vector<std::string>& names, std::int64_t index) {
  if (!layer || names.empty()) return false;
  const auto at = static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(names.size()) - 1));
  return layer->className() == names[at] + "Layer";
}

}  // namespace

void KLineChart::updateChart(bool lastPriceUp) {
  awaitingUpdate_ = false;
  keptRows_.reset();
  const bool inPlace = std::exchange(newestBarMovedOnly_, false) && !kLineArray_.empty();
  const double oldPriceY = latestPriceLineRender_->line.start.y;
  isLastPriceUp = lastPriceUp;
  baseConfigRendererAndLayer();
  // A tick keeps the indicator layers, which setKLineArray has fed the bars (they carry on from
  // the last ones); another indicator gets a layer of its own, which redraws the panes once more.
  const bool keepUpper = drawsIndicator(kLineIndexLayer_, kLineIndexLayerClazzName(), kLineIndexIndex);
  const bool keepLower = drawsIndicator(volumIndexLayer_, kVolumIndexLayerClazzName(), volumIndexIndex);
  // The title colours first, so that the one redraw of the panes writes the titles with them.
  if (keepUpper) kLineIndexLayer_->setIndexTitleAttrDic(kzTextColour(axisStringColor));
  if (keepLower) volumIndexLayer_->setIndexTitleAttrDic(kzTextColour(axisStringColor));
  kLineSubLayerRespond();
  if (!keepUpper) updateKLineIndexLayer(kLineIndexIndex);
  if (!keepLower) updateVolumIndexLayer(volumIndexIndex);
  FrameKey now = frameKey();
  if (inPlace && drawnKey_) {
    if (now == *drawnKey_) damageTheNewestBarOnly(oldPriceY, false);
    else if (onlyLowerRangeMoved(now, *drawnKey_)) damageTheNewestBarOnly(oldPriceY, true);
  }
  drawnKey_ = std::move(now);
}

bool KLineChart::onlyLowerRangeMoved(const FrameKey& now, const FrameKey& drawn) {
  FrameKey same = now;
  same.volumMax = drawn.volumMax;
  same.volumMin = drawn.volumMin;
  return same == drawn;
}

KLineChart::FrameKey KLineChart::frameKey() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  return {visibleRange_.location, visibleRange_.length, kLineScaler_->max(), kLineScaler_->min(),
          volumScaler().max, volumScaler().min(), scrollView()->contentOffset(), bounds(), barStep(),
          kLineProportion, offsetForLineAndVolume, kAxisSplit, kStyle_, kLineIndexLayer_.get(),
          volumIndexLayer_.get(), maxStingRender_->string, minStringRender_->string, maxStingRender_->point,
          minStringRender_->point, openPrice_, riseColor, fallColor, gridColor, axisStringColor,
          theme.backgroundColor, theme.increasePriceColor, axisFont, priceLabels(),
          openPriceStringRender_->offset.height};
}

std::vector<std::string> KLineChart::priceLabels() const {
  std::vector<std::string> texts;
  for (auto& placed : kAxisRenderer_->placedTexts()) texts.push_back(std::move(placed.text));
  return texts;
}

// The window redraws from the bar before the newest (its indicator segments end there) to the
// price strip, whose axis texts stay, in both panes but not between them; the rows of the price line's old and new places with its box
// and tag (13 points tall, so 8 either side of the line; marked on the back scroll view, which
// spans the chart); the two title rows; and where the lower pane's range moved, that pane from its
// top (less a stroke's reach) to the chart's foot with its axis texts, the candles above staying.
// Each is marked on a view of its own: a view keeps one dirty rectangle, and one holding them all
// would be the whole chart.
void KLineChart::damageTheNewestBarOnly(double oldPriceY, bool lowerPane) {
  markSubtreeDisplayed();
  const double W = bounds().width(), H = bounds().height(), P = W - kRightStrip;
  const double before = static_cast<double>(kLineArray_.size()) - 2;
  const ui::Point bar = scrollView()->convertPointTo({kLineScaler_->rect.minX() + before * barStep(), 0}, this);
  const double x = std::max(0.0, bar.x - 6);
  // A stroke's reach past the panes' edges (the line layers' widest miter).
  constexpr double kStrokeReach = 6;
  const double upperFoot = redLineLayer_->frame().maxY() + kStrokeReach, lowerTop = volumFrame().minY() - kStrokeReach;
  KeptRows kept;
  const auto mark = [&](ui::View& view, const ui::Rect& rect) {
    view.setNeedsDisplayInRect(view.convertRectFrom(rect, this));
    kept.marked.push_back(rect);
  };
  if (x < P && upperFoot < lowerTop) {
    // Nothing of the column changes between the panes, where the indicator switches lie.
    mark(*this, {x, 0, P - x, upperFoot});
    if (lowerTop < H) mark(*scrollView(), {x, lowerTop, P - x, H - lowerTop});
  } else if (x < P) {
    mark(*this, {x, 0, P - x, H});
  }
  const double newPriceY = latestPriceLineRender_->line.start.y;
  const double from = stringView()->convertPointTo({0, std::min(oldPriceY, newPriceY) + stringLayer()->frame().minY()}, this).y;
  const double to = from + std::abs(newPriceY - oldPriceY);
  const ui::Rect rows{0, from - kPriceHalfRow, W, to - from + 2 * kPriceHalfRow};
  mark(*backScrollView(), rows);
  for (const auto& label : {lableKLineIndex_, lableVolumIndex_}) {
    label->setNeedsDisplay();
    if (!label->isHidden()) kept.marked.push_back(label->frame());
  }
  if (lowerPane && lowerTop < H) mark(*stringView(), {0, lowerTop, W, H - lowerTop});
  // Under the texts nothing changed but the column and a lower pane drawn anew.
  kept.restore = {0, 0, std::min(x, P), lowerPane ? lowerTop : H};
  if (!kept.restore.isEmpty() && paneIsOpaque()) keptRows_ = std::move(kept);
}

bool KLineChart::paneIsOpaque() const {
  const auto& pane = *scrollView();
  return !pane.isHidden() && pane.alpha() >= 1 && pane.backgroundColor().alpha >= 1;
}

// The pane's picture is taken under the texts of every frame and painted back in the rows of a
// tick's price line when the frame redraws nothing else of the pane: the candles, bars and lines
// crossing those rows are then left out.
void KLineChart::contentWillDrawLayers(ui::Canvas& canvas) {
  if (!keptRows_ || !paneIsOpaque()) return;
  cairo_t* cr = canvas.cairo();
  const auto clip = kzClipRectangles(cr);
  if (!clip) return;
  const ui::View& pane = *scrollView();
  const ui::Rect paneInRoot = pane.convertRectTo(pane.bounds(), nullptr);
  std::vector<ui::Rect> marked;
  for (const ui::Rect& r : keptRows_->marked) marked.push_back(convertRectTo(r, nullptr).integral());
  for (const ui::Rect& c : *clip) {
    const ui::Rect drawn = pane.convertRectTo(c, nullptr).intersection(paneInRoot);
    if (!drawn.isEmpty() && !kzCoveredBy(drawn, marked)) return;
  }
  keptPicture_.restore(cr, pane.convertRectFrom(keptArea(), this), pane.convertRectFrom(keptRows_->restore, this));
}

// What a tick in place redraws of the pane outside the column: the price line's rows, which
// never reach past a point below their reach under the candle pane (the line shows only inside
// it), and the two title rows, the lower one over the lower pane's top. The rest of the lower
// pane is redrawn whole when its range moves, and otherwise not at all.
ui::Rect KLineChart::keptArea() const {
  double foot = redLineLayer_->frame().maxY() + kPriceHalfRow + 1;
  if (!lableVolumIndex_->isHidden()) foot = std::max(foot, lableVolumIndex_->frame().maxY());
  // On whole points, as the damage of those rows lies.
  return {0, 0, bounds().width() - kRightStrip, std::min(bounds().height(), std::ceil(foot))};
}

void KLineChart::textsWillDraw(ui::Canvas& canvas) {
  keptRows_.reset();
  if (paneIsOpaque()) keptPicture_.capture(canvas.cairo(), stringView()->convertRectFrom(keptArea(), this));
  else keptPicture_.release();
}

void KLineChart::didMoveToWindow() {
  if (!window()) keptPicture_.release();
}

void KLineChart::didHideFromScreen() { keptPicture_.release(); }

void KLineChart::kLineSubLayerRespond() {
  baseConfigKLineLayer();
  updateSubLayer();
}

void KLineChart::baseConfigKLineLayer() {
  const double W_V = bounds().width(), H_V = bounds().height();
  const double N = static_cast<double>(std::max<std::int64_t>(kLineCountVisibale, 1));
  ui::Rect candle = kLineFrame();
  candle.size.height -= kTitleHeight;
  redLineLayer_->setFrame(candle);
  kLineScaler_->rect = candle;
  kLineScaler_->shapeWidth = candle.width() / N - kInterval;
  kLineScaler_->shapeInterval = kInterval;
  const double w = kLineScaler_->shapeWidth;
  if (kLineIndexLayer_) kLineIndexLayer_->currentKLineWidth = w;
  if (volumIndexLayer_) volumIndexLayer_->currentKLineWidth = w;
  const double C = contentWidth(), W = std::max(C, W_V), h_k = candle.height();

  gridLayer_->setFrame({0, 0, W, H_V});
  scrollView()->setContentSize({W, h_k});
  backScrollView()->setContentSize({W, h_k});
  redLineLayer_->setFrame({candle.minX(), candle.minY(), W, h_k});
  greenLineLayer_->setFrame(redLineLayer_->frame());
  if (kLineIndexLayer_) kLineIndexLayer_->setFrame({candle.minX(), candle.minY(), C, h_k});
  lableKLineIndex_->setFrame({0, 0, W_V, kTitleHeight});
  const double d = kLineProportion == 1 ? 20 : 0;
  queryPriceView_->setFrame({0, kTitleHeight, W_V, H_V - kTitleHeight - d});
  queryPriceView_->rightKLinePadding = kRightStrip;
  const ui::Rect lower = volumFrame();
  setVolumRect(lower);
  volumScaler().rect = {0, 0, lower.width(), lower.height()};
  volumScaler().barWidth = w;
  lableVolumIndex_->setFrame({0, lower.minY() + 5, W_V, kTitleHeight});
  lableVolumIndex_->setHidden(lower.minY() + 20 >= H_V);
  if (volumIndexLayer_) volumIndexLayer_->setFrame(lower);
}

void KLineChart::updateSubLayer() {
  const auto count = static_cast<std::int64_t>(kLineArray_.size());
  const double step = barStep();
  std::int64_t start = step > 0 ? static_cast<std::int64_t>(std::round((scrollView()->contentOffset().x - kLineScaler_->rect.minX()) / step)) : 0;
  start = std::clamp<std::int64_t>(start, 0, count);
  std::int64_t length = kLineCountVisibale;
  if (start + length > count) length = count - start;
  visibleRange_ = {start, length};
  updateKLineLayerWithRange(visibleRange_);
  updateVolumLayerWithRange(visibleRange_);
  updateGridBackLayerWithRange(visibleRange_);
  updateIndexStringForIndex(start + length - 1);
  updateLatestPriceRender(isLastPriceUp);
}

void KLineChart::clearCandles() {
  static_cast<KZCulledShapeLayer&>(*redLineLayer_).setCandles({});
  static_cast<KZCulledShapeLayer&>(*greenLineLayer_).setCandles({});
  maxStingRender_->string.clear();
  minStringRender_->string.clear();
  stringLayer()->setNeedsDisplay();
}

void KLineChart::updateKLineLayerWithRange(KZRange range) {
  const auto count = static_cast<std::int64_t>(kLineArray_.size());
  if (count == 0) {
    if (kLineIndexLayer_) kLineIndexLayer_->updateLayerWithRange(range, 0, 0);
    return clearCandles();
  }
  double max = kKZEmptyValue, min = kKZMinSearchStart;
  std::int64_t maxIndex = 0, minIndex = 0;
  getKLineMax(kLineArray_, max, min, maxIndex, minIndex, range);
  if (range.length <= 0) {
    max = kzDoubleValue(kLineArray_[static_cast<std::size_t>(maxIndex)]->kzHigh());
    min = kzDoubleValue(kLineArray_[static_cast<std::size_t>(minIndex)]->kzLow());
  } else if (kLineIndexLayer_) {
    kLineIndexLayer_->getIndexWithRange(range, max, min);
  }
  // One range for the pane: candles, price axis, marks and the overlay lines all use it.
  const std::int64_t digits = priceDigits();
  kLineScaler_->setMax(priceText(max, digits));
  kLineScaler_->setMin(priceText(min, digits));
  kLineScaler_->updateScalerWithRange(range);
  if (kLineIndexLayer_ && range.length > 0)
    kLineIndexLayer_->updateLayerWithRange(range, kzDoubleValue(kLineScaler_->max()), kzDoubleValue(kLineScaler_->min()));

  std::vector<KZKShape> rising, falling;
  const auto [from, to] = KZRangeWithin(range, count);
  for (std::int64_t i = from; i < to; ++i)
    (isRed(*kLineArray_[static_cast<std::size_t>(i)]) ? rising : falling).push_back(kLineScaler_->kShapes()[static_cast<std::size_t>(i)]);
  static_cast<KZCulledShapeLayer&>(*redLineLayer_).setCandles(std::move(rising));
  static_cast<KZCulledShapeLayer&>(*greenLineLayer_).setCandles(std::move(falling));
  if (range.length > 0) placeMarks(maxIndex, minIndex);
  else maxStingRender_->string.clear(), minStringRender_->string.clear();
  stringLayer()->setNeedsDisplay();
}

void KLineChart::updateVolumLayerWithRange(KZRange range) {
  const bool volumes = volumIndexLayer_ && volumIndexLayer_->className() == "MAVOLLayer";
  redVolumLayer()->setHidden(!volumes);
  greenVolumLayer()->setHidden(!volumes);
  double max = kKZEmptyValue, min = kKZMinSearchStart;
  if (volumes && !kLineArray_.empty()) {
    getMax(kLineArray_, max, min, [](const std::shared_ptr<KLineData>& bar) { return bar->kzVolume(); }, range, 0.1);
    min = 0;
  }
  if (volumIndexLayer_) {
    volumIndexLayer_->getIndexWithRange(range, max, min);
    volumIndexLayer_->updateLayerWithRange(range, max, min);
  }
  // The lower axis and the cross-hair read the range the indicator drew with.
  if (min > max) min = 0;
  auto& scaler = volumScaler();
  scaler.max = max;
  scaler.setMin(min);
  if (!kLineArray_.empty()) scaler.updateScalerWithRange(range);
  updateVolumLayer(kLineArray_.empty() ? KZRange{} : range);
  stringLayer()->setNeedsDisplay();
}

// Indicators ---

void KLineChart::updateIndexStringForIndex(std::int64_t index) {
  if (index < 0) {
    lableVolumIndex_->setAttributedText(std::nullopt);
    lableKLineIndex_->setAttributedText(std::nullopt);
    return;
  }
  lableVolumIndex_->setAttributedText(volumIndexLayer_ ? volumIndexLayer_->attrStringWithIndex(index) : std::nullopt);
  lableKLineIndex_->setAttributedText(kLineIndexLayer_ ? kLineIndexLayer_->attrStringWithIndex(index) : std::nullopt);
}

void KLineChart::updateKLineIndexLayer(std::int64_t k) {
  std::weak_ptr<KLineChart> weak = std::static_pointer_cast<KLineChart>(shared_from_this());
  runMainThreadWithBlock([weak, k] {
    auto self = weak.lock();
    if (!self) return;
    const auto& names = kLineIndexLayerClazzName();
    if (self->kLineIndexLayer_) self->scrollView()->removeSublayer(*self->kLineIndexLayer_);
    const std::string name = names[static_cast<std::size_t>(std::clamp<std::int64_t>(k, 0, static_cast<std::int64_t>(names.size()) - 1))];
    self->kLineIndexIndexName_ = name;
    self->kLineIndexLayer_ = BaseIndexLayer::layerWithClassName(name + "Layer");
    if (auto& layer = self->kLineIndexLayer_) {
      ui::Rect frame = self->redLineLayer_->frame();
      frame.size.width = self->contentWidth();
      layer->setFrame(frame);
      layer->setKLineArray(self->kLineArray_);
      layer->currentKLineWidth = self->kLineScaler_->shapeWidth;
      layer->setIndexTitleAttrDic(kzTextColour(self->axisStringColor));
      self->scrollView()->addSublayer(layer);
    }
    self->updateSubLayer();
    if (self->indexChangeBlk) self->indexChangeBlk(name);
  });
}

void KLineChart::updateVolumIndexLayer(std::int64_t k) {
  std::weak_ptr<KLineChart> weak = std::static_pointer_cast<KLineChart>(shared_from_this());
  runMainThreadWithBlock([weak, k] {
    auto self = weak.lock();
    if (!self) return;
    const auto& names = kVolumIndexLayerClazzName();
    if (self->volumIndexLayer_) self->scrollView()->removeSublayer(*self->volumIndexLayer_);
    const std::string name = names[static_cast<std::size_t>(std::clamp<std::int64_t>(k, 0, static_cast<std::int64_t>(names.size()) - 1))];
    self->volumIndexIndexName_ = name;
    self->volumIndexLayer_ = BaseIndexLayer::layerWithClassName(name + "Layer");
    if (auto& layer = self->volumIndexLayer_) {
      layer->setFrame(self->redVolumLayer()->frame());
      layer->setKLineArray(self->kLineArray_);
      layer->currentKLineWidth = self->kLineScaler_->shapeWidth;
      self->scrollView()->addSublayer(layer);
      layer->setIndexTitleAttrDic(kzTextColour(self->axisStringColor));
    }
    self->updateSubLayer();
    if (self->indexChangeBlk) self->indexChangeBlk(name);
  });
}

void KLineChart::setIndex(const std::string& name) {
  const auto& main = kLineIndexLayerClazzName();
  const auto& lower = kVolumIndexLayerClazzName();
  if (auto at = std::find(main.begin(), main.end(), name); at != main.end()) {
    kLineIndexIndex = at - main.begin();
    updateKLineIndexLayer(kLineIndexIndex);
  } else if (auto low = std::find(lower.begin(), lower.end(), name); low != lower.end()) {
    volumIndexIndex = low - lower.begin();
    updateVolumIndexLayer(volumIndexIndex);
  }
}

void KLineChart::refreshKlineAndVolumIndexLayer() {
  updateKLineIndexLayer(kLineIndexIndex);
  updateVolumIndexLayer(volumIndexIndex);
}
