#include "CHART/StockChart/Charts/MinuteChart.h"
#include "CATEGORY/NSString+Percent.h"
#include "CHART/StockChart/Charts/StockChartMetrics.h"

#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/KZGraphics/DataScaler/DLineScaler.h"
#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/Renderer/KZAxisRenderer.h"
#include "CHART/KZGraphics/Renderer/KZCircleRenderer.h"
#include "CHART/KZGraphics/Renderer/KZGridRenderer.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "CHART/KZGraphics/Renderer/KZTextDrawing.h"
#include "CHART/Model/MATimeModel.h"
#include "CHART/Model/TimeModel.h"
#include "CHART/StockChart/QueryView/CrissCrossQueryView.h"
#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/DisplayLink.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Gestures/PinchGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
using stock_chart::kHideDelay;

ui::Path polyline(const std::vector<ui::Point>& points) {
  ui::Path path;
  for (std::size_t i = 0; i < points.size(); ++i) i == 0 ? path.moveTo(points[i]) : path.lineTo(points[i]);
  return path;
}
}  // namespace

std::shared_ptr<MinuteChart> MinuteChart::create(const ui::Rect& frame) {
  auto chart = std::make_shared<MinuteChart>(Token{}, frame);
  chart->build();
  return chart;
}

MinuteChart::MinuteChart(Token, const ui::Rect& frame)
    : BaseChart(frame),
      lineScaler_(std::make_shared<DLineScaler>()),
      averageScaler_(std::make_shared<DLineScaler>()),
      barScaler_(std::make_shared<DBarScaler>()),
      backCanvas_(std::make_shared<KZCanvas>()),
      animationCanvas_(std::make_shared<KZCanvas>()),
      axisTextCanvas_(std::make_shared<KZCanvas>()),
      gridRenderer_(std::make_shared<KZGridRenderer>()),
      bottomRenderer_(std::make_shared<KZAxisRenderer>()),
      leftRenderer_(std::make_shared<KZAxisRenderer>()),
      rightRenderer_(std::make_shared<KZAxisRenderer>()),
      priceCircle_(std::make_shared<KZCircleRenderer>()),
      avgCircle_(std::make_shared<KZCircleRenderer>()),
      circleGradeAnimation_(std::make_shared<KZCircleRenderer>()) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  posColor = theme.increasePriceColor;
  negColor = theme.decreasePriceColor;
}

MinuteChart::~MinuteChart() {
  if (hideTimer_) hideTimer_->invalidate();
}

void MinuteChart::build() {
  addBaseGestures();
  addSublayer(backCanvas_);
  addSublayer(animationCanvas_);
  animationCanvas_->setHidden(true);
  animationCanvas_->addRenderer(circleGradeAnimation_);
  backCanvas_->addRenderer(gridRenderer_);
  // The axes' prices stand inside the pane: they are painted over the lines, which would cross them.
  addSublayer(axisTextCanvas_);
  for (const auto& r : std::initializer_list<std::shared_ptr<KZRenderProtocol>>{bottomRenderer_, leftRenderer_, rightRenderer_})
    axisTextCanvas_->addRenderer(r);
  queryPriceView_ = CrissCrossQueryView::create();
  queryPriceView_->setHidden(true);
  addSubview(queryPriceView_);
  setFrame(frame());

  std::weak_ptr<ui::View> weak = shared_from_this();
  auto press = std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    auto self = std::static_pointer_cast<MinuteChart>(weak.lock());
    if (self) self->longPressViewOnGesturer(r.state(), r.locationInView(self->queryPriceView_.get()));
  });
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    auto self = std::static_pointer_cast<MinuteChart>(weak.lock());
    if (self && self->onTapBlock) self->onTapBlock(*self);
  });
  addGestureRecognizer(press);
  addGestureRecognizer(tap);
  addGestureRecognizer(std::make_shared<ui::PinchGestureRecognizer>([](ui::GestureRecognizer&) {}));
}

ui::Rect MinuteChart::lineRect() const { return {0, 15, bounds().width(), bounds().height() - 30}; }

ui::Rect MinuteChart::volumRect() const {
  const double top = lineRect().maxY() + 13;
  return {0, top, bounds().width(), bounds().height() - top};
}

void MinuteChart::setFrame(const ui::Rect& frame) {
  BaseChart::setFrame(frame);
  backCanvas_->setFrame({0, 0, frame.width(), frame.height()});
  animationCanvas_->setFrame({0, 0, frame.width(), frame.height()});
  axisTextCanvas_->setFrame({0, 0, frame.width(), frame.height()});
  queryPriceView_->setFrame({0, 15, frame.width(), frame.height() - 30});
}

void MinuteChart::setPreClosePrice(const std::string& price) {
  if (price == preClosePrice_) return;
  preClosePrice_ = price;
  if (objTimeAry_.empty()) return;
  setMinuteTimeArray(objTimeAry_, totalCount_);
  drawChart();
}

double MinuteChart::p_getPreClosePrice() const {
  if (!preClosePrice_.empty()) return kzDoubleValue(preClosePrice_);
  if (!objTimeAry_.empty()) return objTimeAry_.front()->kzTimePrice();
  return 1;
}

std::vector<std::shared_ptr<MATimeModel>> MinuteChart::getMAObjTimeArray(const Points& points) {
  std::vector<std::shared_ptr<MATimeModel>> averages;
  averages.reserve(points.size());
  std::vector<double> prices;
  prices.reserve(points.size());
  double sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    prices.push_back(points[i]->kzTimePrice());
    averages.push_back(MATimeModel::modelWithPrice(averageStep(prices, i, sum)));
  }
  return averages;
}

void MinuteChart::averagesFrom(std::size_t from) {
  // Carries on from the sum before the point `from` when that is the last one kept.
  const bool carried = from > 0 && from + 1 == objMATimeAry_.size();
  if (!carried) from = 0;
  double sum = carried ? averageSumBeforeLast_ : 0;
  objMATimeAry_.resize(from);
  for (std::size_t i = from; i < prices_.size(); ++i) {
    averageSumBeforeLast_ = sum;
    objMATimeAry_.push_back(MATimeModel::modelWithPrice(averageStep(prices_, i, sum)));
  }
}

double MinuteChart::averageStep(const std::vector<double>& prices, std::size_t i, double& sum) {
  sum += prices[i];
  if (i >= 300) sum -= prices[i - 300];
  return i < 299 ? sum / static_cast<double>(i + 1) : sum / 300;
}

void MinuteChart::settlePriceRange() {
  const double P = p_getPreClosePrice();
  maxPrice_ = minPrice_ = 0;
  if (!prices_.empty()) {
    double high = kKZEmptyValue, low = kKZMinSearchStart;
    for (const double price : prices_) {
      if (price > high) high = price;
      if (price < low) low = price;
    }
    maxPrice_ = high;
    minPrice_ = low;
    if (maxPrice_ == minPrice_ || P == 0) {
      const double first = prices_.front();
      maxPrice_ = first * static_cast<double>(1.02f);
      minPrice_ = first * static_cast<double>(0.98f);
    }
  }
  for (const auto& scaler : {lineScaler_, averageScaler_}) {
    scaler->max = maxPrice_;
    scaler->setMin(minPrice_);
    scaler->xMaxCount = kBottomXInterval;
    scaler->xRatio = 0;
  }
  if (!prices_.empty()) lineScaler_->setObjAry(prices_, [](double price) { return price; });
}

void MinuteChart::lastMinuteTimeChanged() {
  if (objTimeAry_.empty()) return;
  const std::size_t last = objTimeAry_.size() - 1;
  prices_[last] = objTimeAry_[last]->kzTimePrice();
  settlePriceRange();
  double sum = averageSumBeforeLast_;
  objMATimeAry_[last]->price = averageStep(prices_, last, sum);
}

void MinuteChart::setMinuteTimeArray(const Points& points, std::int64_t totalCount) {
  objTimeAry_ = points;
  totalCount_ = totalCount;
  settlePoints(0);
}

void MinuteChart::appendMinuteTime(const std::shared_ptr<TimeModel>& point) {
  objTimeAry_.push_back(point);
  // The point before may have moved since it was read: it is read again.
  settlePoints(prices_.size() + 1 == objTimeAry_.size() && !prices_.empty() ? prices_.size() - 1 : 0);
}

void MinuteChart::settlePoints(std::size_t from) {
  const Points& points = objTimeAry_;
  const auto count = static_cast<std::uint64_t>(points.size());
  const std::uint64_t n = static_cast<std::uint64_t>(totalCount_) < count ? count : static_cast<std::uint64_t>(totalCount_);
  ratio_ = static_cast<double>(static_cast<float>(static_cast<double>(n) * 1.0 / kBottomXInterval));
  bottomTitleArray_.clear();
  if (!points.empty()) {
    const auto step = static_cast<std::uint64_t>(kBottomXInterval * ratio_ / kBottomXCount);
    for (std::uint64_t k = 0; k <= static_cast<std::uint64_t>(kBottomXCount); ++k) {
      const std::uint64_t slot = k * step;
      bottomTitleArray_.push_back(slot < count ? points[slot]->kzTimeString() : "");
    }
  } else {
    bottomTitleArray_ = {"08:00", ""};
  }
  // Each price is read once: the range, the average and the line take the numbers.
  prices_.resize(from);
  for (std::size_t i = from; i < points.size(); ++i) prices_.push_back(points[i]->kzTimePrice());
  averagesFrom(from);
  settlePriceRange();
  if (!points.empty()) averageScaler_->setObjAry(objMATimeAry_, [](const MATimeModel& p) { return p.kzTimeAveragePrice(); });
  double volume = 0;
  for (const auto& p : points) volume = std::max(volume, p->kzVolume());
  barScaler_ = std::make_shared<DBarScaler>();
  barScaler_->max = volume;
  barScaler_->setMin(0);
  barScaler_->xMaxCount = kBottomXInterval;
  barScaler_->xRatio = 0;
  barScaler_->barWidth = 1;
  if (!points.empty()) barScaler_->setObjAry(points, [](const TimeModel& p) { return p.kzVolume(); });
}

void MinuteChart::drawChart() {
  BaseChart::drawChart();
  if (!objTimeAry_.empty()) {
    drawLines();
    updateAxes();
    addSublayer(axisTextCanvas_);  // above the lines just handed out
    backCanvas_->setNeedsDisplay();
    axisTextCanvas_->setNeedsDisplay();
    animationCanvas_->setNeedsDisplay();
    bringSubviewToFront(*queryPriceView_);
  } else {
    pricePoints_.clear();
    averagePoints_.clear();
    updateAxes();
    backCanvas_->setNeedsDisplay();
    axisTextCanvas_->setNeedsDisplay();
  }
  updateLatestPriceDashLine();
}

void MinuteChart::drawLines() {
  const ui::Rect pane = lineRect();
  lineScaler_->rect = pane;
  lineScaler_->updateScaler();
  pricePoints_ = lineScaler_->linePoints();
  pricePoints_.resize(objTimeAry_.size());
  for (auto& p : pricePoints_) p.x /= ratio_;

  auto line = getKZCanvasEqualFrame();
  line->setPath(polyline(pricePoints_));
  line->setStrokeColor(lineColor);
  line->setFillColor(std::nullopt);
  line->setLineWidth(1);

  ui::Path fill = polyline(pricePoints_);
  fill.lineTo({pricePoints_.back().x, pane.maxY()});
  fill.lineTo({0, pane.maxY()});
  fill.lineTo({0, pricePoints_.front().y});
  auto under = getKZCanvasEqualFrame();
  under->setPath(std::move(fill));
  under->setLineWidth(0);
  under->setStrokeColor(std::nullopt);
  under->setFillColor(gradientLayerFillColor);

  averageScaler_->rect = pane;
  averageScaler_->updateScaler();
  averagePoints_ = averageScaler_->linePoints();
  averagePoints_.resize(objMATimeAry_.size());
  for (std::size_t i = 0; i < averagePoints_.size() && i < pricePoints_.size(); ++i) averagePoints_[i].x = pricePoints_[i].x;
  auto average = getKZCanvasEqualFrame();
  average->setPath(polyline(averagePoints_));
  average->setStrokeColor(avgColor);
  average->setFillColor(std::nullopt);
  average->setLineWidth(1);

  circleGradeAnimation_->gradentColors = {lineColor, ui::Color::white(0.8)};
}

void MinuteChart::updateAxes() {
  // The digits when known (0 included); "%f" only while they are unknown.
  char format[32];
  if (quotationDecimalPlaces >= 0) std::snprintf(format, sizeof format, "%%.%lldf", static_cast<long long>(quotationDecimalPlaces));
  else std::snprintf(format, sizeof format, "%%f");
  const double P = p_getPreClosePrice();
  const auto left = splitWithMax(maxPrice_, minPrice_, static_cast<std::int64_t>(dirAxisSplitCount), format, "");
  leftRenderer_->aryString = left;
  // No change against the previous close can be read off an empty day.
  rightRenderer_->aryString = objTimeAry_.empty() ? std::vector<std::string>{} : percentageStringWithBase(left, P);
  bottomRenderer_->aryString = bottomTitleArray_;

  const ui::Rect pane = lineRect();
  if (!bottomTitleArray_.empty()) {
    const double h = pane.height() / static_cast<double>(std::max<std::uint64_t>(dirAxisSplitCount, 1));
    const double b = bottomTitleArray_.size() > 1 ? pane.width() / static_cast<double>(bottomTitleArray_.size() - 1) : pane.width();
    leftRenderer_->axis = KZAxisLineMake(KZLeftLineRect(pane), 0, h);
    rightRenderer_->axis = KZAxisLineMake(KZRightLineRect(pane), 0, h);
    bottomRenderer_->axis = KZAxisLineMake(KZBottomLineRect(pane), 1, b);
    gridRenderer_->grid = KZGridRectMake(pane, h, b);
  }
  for (const auto& axis : {leftRenderer_, rightRenderer_, bottomRenderer_}) {
    axis->setStrFont(axisFont);
    axis->setStrColor(axisStringColor);
    axis->drawAxisCenter = false;
    axis->color = gridColor;
    axis->width = 0.25;
  }
  leftRenderer_->offSetRatio = {1, -1};
  rightRenderer_->offSetRatio = {-1, -1};
  bottomRenderer_->offSetRatio = {1, 1};
  bottomRenderer_->isStringFirstLastindent = true;
  gridRenderer_->width = 0.25;
  gridRenderer_->color = gridColor;
  std::vector<ui::Color> colours;
  for (const auto& label : left) {
    const float level = kzFloatValue(label), base = static_cast<float>(P);
    colours.push_back(base > level ? negColor : base < level ? posColor : axisStringColor);
  }
  leftRenderer_->colorAry = colours;
  rightRenderer_->colorAry = colours;
}

void MinuteChart::updateLatestPriceDashLine() {
  if (!latestPriceDashLine_) {
    latestPriceDashLine_ = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(
        2, 2, ui::Color::hexOr("2A54FF", ui::Color::black()), ui::Color::clear(), true);
    latestPriceDashLine_->setUserInteractionEnabled(false);
    addSubview(latestPriceDashLine_);
  }
  if (!latestPriceLabel_) {
    latestPriceLabel_ = std::make_shared<ui::Label>(ui::Rect{0, 0, 55, 18});
    latestPriceLabel_->setTextAlignment(ui::TextAlignment::Left);
    latestPriceLabel_->setFont(ui::Font::numberFont(12));
    latestPriceLabel_->setTextColor(ui::Color::whiteColor());
    latestPriceLabel_->setBackgroundColor(ui::Color::hexOr("2A54FF", ui::Color::black()));
    latestPriceLabel_->setAdjustsFontSizeToFitWidth(true);
    auto mask = std::make_shared<ui::ShapeLayer>();
    ui::Path tag;
    tag.moveTo({0, 0}).lineTo({45, 0}).lineTo({55, 9}).lineTo({45, 18}).lineTo({0, 18}).close();
    mask->setPath(std::move(tag));
    latestPriceLabel_->setMaskLayer(mask);
    addSubview(latestPriceLabel_);
  }
  const ui::Point last = pricePoints_.empty() ? ui::Point{0, 0} : pricePoints_.back();
  latestPriceLabel_->setFrame({0, last.y + 0.5 - 9, 55, 18});
  // The tag stands for the price at its level: the left text (or time) it would lie over goes, and the
  // dashed line stops short of the right text on its level instead of running through it.
  double lineEnd = bounds().width();
  leftRenderer_->clearOf.clear();
  bottomRenderer_->clearOf.clear();
  if (!objTimeAry_.empty()) {
    // At the day's low the tag reaches down over the first time too.
    leftRenderer_->clearOf = {latestPriceLabel_->frame()};
    bottomRenderer_->clearOf = {latestPriceLabel_->frame()};
    const auto font = rightRenderer_->strFont();
    for (const auto& text : rightRenderer_->placedTexts()) {
      const ui::Rect box{text.origin, kzTextLayout(text.text, font)->size()};
      if (last.y + 1 >= box.minY() && last.y <= box.maxY()) lineEnd = std::min(lineEnd, box.minX() - 4);
    }
  }
  latestPriceDashLine_->setFrame({0, last.y, std::max(0.0, lineEnd), 1});
  bringSubviewToFront(*latestPriceLabel_);
  latestPriceLabel_->setText(objTimeAry_.empty() ? "" : objTimeAry_.back()->kzTimePriceString());
  latestPriceDashLine_->setHidden(objTimeAry_.empty());
  latestPriceLabel_->setHidden(objTimeAry_.empty());
}

void MinuteChart::longPressViewOnGesturer(ui::GestureRecognizerState state, ui::Point location) {
  using S = ui::GestureRecognizerState;
  if (state == S::Ended || state == S::Cancelled || state == S::Failed) {
    // A press the system takes away ends like a released one.
    if (hideTimer_) hideTimer_->invalidate();
    std::weak_ptr<ui::View> weak = shared_from_this();
    hideTimer_ = foundation::Timer::scheduledTimerWithTimeInterval(kHideDelay, false, [weak](foundation::Timer&) {
      if (auto self = std::static_pointer_cast<MinuteChart>(weak.lock())) self->p_hiddenQueryLayer();
    });
    return;
  }
  if (hideTimer_) hideTimer_->invalidate(), hideTimer_.reset();
  if (state == S::Began) {
    queryPriceView_->setHidden(false);
    auto& canvas = *queryPriceView_->cirssLayer();
    canvas.addRenderer(avgCircle_);
    canvas.addRenderer(priceCircle_);
    canvas.addRenderer(queryPriceView_->xAxisLable());
    canvas.addRenderer(queryPriceView_->yAxisLable());
    canvas.addRenderer(queryPriceView_->yRationLable());
  }
  if (state == S::Began || state == S::Changed)
    updateQueryLayerWithPoint({location.x, location.y + queryPriceView_->frame().minY()});
}

void MinuteChart::updateQueryLayerWithPoint(ui::Point point) {
  if (objTimeAry_.empty() || pricePoints_.empty()) return;
  const auto count = static_cast<std::int64_t>(objTimeAry_.size());
  const auto slots = static_cast<std::int64_t>(kBottomXInterval * ratio_);
  const double slotWidth = slots > 0 ? bounds().width() / static_cast<double>(slots) : bounds().width();
  auto index = static_cast<std::int64_t>(point.x / slotWidth);
  if (index < 0 || index >= count - 1) index = count - 1;
  const auto& model = objTimeAry_[static_cast<std::size_t>(index)];
  const double top = queryPriceView_->frame().minY();
  const ui::Rect pane = lineRect();
  queryPriceView_->xAxisOffsetY = pane.maxY() - top + 2;
  queryPriceView_->queryView()->setQueryData(model);
  queryPriceView_->queryView()->setHidden(true);

  const ui::Point price = pricePoints_[static_cast<std::size_t>(index)];
  std::string priceText;
  // The closed pane: the day's low lies on its bottom edge, the newest point on its right edge.
  const bool inside = price.x >= pane.minX() && price.x <= pane.maxX() && price.y >= pane.minY() && price.y <= pane.maxY();
  if (inside) {
    priceText = model->kzTimePriceString();
  } else if (volumRect().contains(point)) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f手", barScaler_->getPriceWithYPixel(point.y));
    priceText = text;
  }
  const double P = p_getPreClosePrice();
  const float change = static_cast<float>(static_cast<std::int32_t>((model->kzTimePrice() - P) * 10000)) / 10000.0f;
  const std::string ratioText = P != 0 ? ov_percentChangeText(static_cast<double>(change) / P * 100) : ov_percentText(0.0);
  queryPriceView_->setYString(priceText, model->kzTimeString(), ratioText);

  const ui::Point average = index < static_cast<std::int64_t>(averagePoints_.size()) ? averagePoints_[static_cast<std::size_t>(index)] : price;
  avgCircle_->circle = KZCirclePointMake({average.x, average.y - top}, 2);
  avgCircle_->fillColor = avgColor;
  priceCircle_->circle = KZCirclePointMake({price.x, price.y - top}, 2);
  priceCircle_->fillColor = lineColor;
  queryPriceView_->setCenterPoint({price.x, price.y - top});
  queryPriceView_->cirssLayer()->setNeedsDisplay();
}

void MinuteChart::p_hiddenQueryLayer() {
  hideTimer_.reset();
  queryPriceView_->setHidden(true);
}

void MinuteChart::setTrading(bool trading) {
  if (trading && !displayLink_) {
    std::weak_ptr<ui::View> weak = shared_from_this();
    auto frames = std::make_shared<int>(0);
    displayLink_ = std::make_unique<ui::DisplayLink>([weak, frames](double) {
      if (++*frames % 3) return;
      if (auto self = std::static_pointer_cast<MinuteChart>(weak.lock())) self->displayAnimationCircle();
    });
  }
  if (displayLink_) displayLink_->setPaused(!trading);
  animationCanvas_->setHidden(!trading);
}

void MinuteChart::displayAnimationCircle() {
  if (pricePoints_.empty()) return animationCanvas_->setHidden(true);
  auto& dot = circleGradeAnimation_->circle;
  dot.center = pricePoints_.back();
  dot.radius += base_ * static_cast<double>(1.0f / 6.0f);
  if (dot.radius > 8) base_ = -1;
  if (dot.radius < 2) base_ = 1;
  animationCanvas_->setNeedsDisplay();
  animationCanvas_->setHidden(false);
}
