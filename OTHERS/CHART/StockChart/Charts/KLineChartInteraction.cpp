// How the K-line chart answers the user and its owner: scrolling with the pull for older bars,
// the snap after a fling, the pinch zoom around the fingers, the cross-hair of a long press, the
// double tap that cycles a pane's indicator, and the owner's scroll requests.
#include "CHART/StockChart/Charts/KLineChart.h"
#include "CHART/StockChart/Charts/StockChartMetrics.h"

#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/KZGraphics/DataScaler/DKLineScaler.h"
#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/Model/KLineData.h"
#include "CHART/StockChart/QueryView/CrissCrossQueryView.h"
#include "Foundation/Timer.h"
#include "UIKit/Views/Label.h"

#include <cmath>
#include <cstdio>

namespace {
using stock_chart::kHideDelay;
using stock_chart::kTop;
}  // namespace

void KLineChart::scrollViewContentSizeDidChange() {
  BaseStockChart::scrollViewContentSizeDidChange();
  // A scroll to a bar just added waits for the updateChart that follows it.
  if (!awaitingUpdate_) updateSubLayer();
}

void KLineChart::scrollViewDidScroll(ui::ScrollView& view) {
  scrollViewContentSizeDidChange();
  const double x = view.contentOffset().x;
  if (x < -40 && !isLoadingMore) isWaitPulling = true;
  if (isWaitPulling && x == 0) {
    isLoadingMore = true;
    isWaitPulling = false;
    if (RefreshBlock) RefreshBlock();
  }
}

void KLineChart::scrollViewDidEndDecelerating(ui::ScrollView& view) {
  const double step = barStep();
  if (step <= 0) return;
  const double x = std::round(view.contentOffset().x / step) * step;
  view.setContentOffset({x, 0}, false);
  scrollViewContentSizeDidChange();
}

void KLineChart::setScrollingEnabled(bool enabled) { scrollView()->setScrollEnabled(enabled); }

void KLineChart::pinchesViewOnGesturer(ui::GestureRecognizerState state, double& scale, std::size_t touches, double meanX) {
  using S = ui::GestureRecognizerState;
  setScrollingEnabled(false);
  if (state == S::Ended || state == S::Cancelled || state == S::Failed) {
    // A pinch the system takes away ends like a finished one, so the chart scrolls again.
    currentZoom = scale;
    setScrollingEnabled(true);
    return;
  }
  if (state == S::Began) {
    if (currentZoom == 0 || touches < 2) return;
    scale = currentZoom;
    if (kLineScaler().xMaxCount > 0) {
      const double offset = scrollView()->contentOffset().x;
      zoomCenterIndex = static_cast<std::uint64_t>(pointConvertIndex(offset + meanX));
      zoomCenterSpacingLeft = (static_cast<double>(zoomCenterIndex) + 0.5) * (kLineScaler().shapeInterval + kLineScaler().shapeWidth) - offset;
    }
    return;
  }
  if (state != S::Changed || currentZoom == 0) return;
  const double ratio = scale / currentZoom;
  currentZoom = scale;
  if (ratio == 0) return;
  const auto n = static_cast<std::int64_t>(std::round(static_cast<double>(kLineCountVisibale) / ratio));
  if (n == kLineCountVisibale || (n >= kLineCountVisibale && kLineCountVisibale == kMaxCountVisibale) ||
      (n <= kLineCountVisibale && kLineCountVisibale == kMinCountVisibale))
    return;
  kLineCountVisibale = std::min(std::max(n, kMinCountVisibale), kMaxCountVisibale);
  kLineSubLayerRespond();
  double x = (static_cast<double>(zoomCenterIndex) + 0.5) * (kLineScaler().shapeInterval + kLineScaler().shapeWidth) - zoomCenterSpacingLeft;
  if (x < 0) x = 0;
  const double limit = scrollView()->contentSize().width - scrollView()->bounds().width();
  if (x > limit) x = limit;
  scrollView()->setContentOffset({x, 0}, false);
}

void KLineChart::cancelHide() {
  if (hideTimer_) hideTimer_->invalidate(), hideTimer_.reset();
}

void KLineChart::scheduleHide() {
  cancelHide();
  std::weak_ptr<KLineChart> weak = std::static_pointer_cast<KLineChart>(shared_from_this());
  hideTimer_ = foundation::Timer::scheduledTimerWithTimeInterval(kHideDelay, false, [weak](foundation::Timer&) {
    if (auto self = weak.lock()) self->p_hiddenQueryLayer();
  });
}

void KLineChart::longPressViewOnGesturer(ui::GestureRecognizerState state, ui::Point location) {
  using S = ui::GestureRecognizerState;
  setScrollingEnabled(false);
  if (state != S::Ended && state != S::Cancelled && state != S::Failed) cancelHide();
  switch (state) {
    case S::Began:
      updateQueryLayerWithPoint(location);
      if (!kLineArray().empty()) queryPriceView_->setHidden(false);
      isLongPressing = true;
      if (longPressStateBlock) longPressStateBlock(true);
      break;
    case S::Changed:
      isLongPressing = true;
      updateQueryLayerWithPoint(location);
      break;
    case S::Ended:
    case S::Cancelled:
    case S::Failed:
      // A press the system takes away ends like a released one: the hide comes, scrolling returns.
      updateSubLayer();
      if (longPressStateBlock) longPressStateBlock(false);
      scheduleHide();
      break;
    default:
      break;
  }
}

std::int64_t KLineChart::pointConvertIndex(double x) const {
  const double step = kLineScaler_->shapeWidth + kLineScaler_->shapeInterval;
  const auto count = static_cast<std::uint64_t>(kLineScaler_->xMaxCount);
  const auto index = step > 0 ? static_cast<std::int64_t>(x / step) : 0;
  if (static_cast<std::uint64_t>(index) >= count) return static_cast<std::int64_t>(count) - 1;
  return index;
}

void KLineChart::updateQueryLayerWithPoint(ui::Point p) {
  if (kLineArray_.empty()) {
    queryPriceView_->setHidden(true);
    return;
  }
  const double offset = scrollView()->contentOffset().x;
  const std::int64_t index = std::min<std::int64_t>(pointConvertIndex(p.x + offset), static_cast<std::int64_t>(kLineArray_.size()) - 1);
  if (index < 0) return;
  const auto& bar = kLineArray_[static_cast<std::size_t>(index)];
  if (longPressBlock) longPressBlock(*this, index, bar);
  queryPriceView_->xAxisOffsetY = redLineLayer_->frame().height() + 2;
  std::string value;
  ui::Rect candle = redLineLayer_->frame();
  if (candle.contains(p)) {
    value = kLineScaler_->getPriceWithPoint({0, p.y + candle.minY()});
  } else if (redVolumLayer()->frame().contains(p)) {
    const double v = volumScaler().getPriceWithYPixel(p.y - queryPriceView_->lineWidth - redVolumLayer()->frame().minY() +
                                                      lableVolumIndex_->frame().height());
    value = kzFixedText(v, 2) + (redVolumLayer()->isHidden() ? "" : "万手");
  }
  updateIndexStringForIndex(index);
  queryPriceView_->setYString(value, bar->kzKLineDateStr());
  const double centre = (static_cast<double>(index) + 0.5) * barStep() - offset;
  queryPriceView_->setCenterPoint({centre, p.y});
}

void KLineChart::p_hiddenQueryLayer() {
  hideTimer_.reset();
  setScrollingEnabled(true);
  queryPriceView_->setHidden(true);
  isLongPressing = false;
  if (!kLineArray_.empty() && longPressBlock)
    longPressBlock(*this, static_cast<std::int64_t>(kLineArray_.size()) - 1, kLineArray_.back());
}

void KLineChart::touchIndexLayer(ui::Point location) {
  if (tapBlock) {
    std::weak_ptr<KLineChart> weak = std::static_pointer_cast<KLineChart>(shared_from_this());
    if (auto self = weak.lock()) tapBlock(*self);
    return;
  }
  const ui::Point q{location.x + scrollView()->contentOffset().x, location.y + kTop};
  if (greenLineLayer_->frame().contains(q)) {
    kLineIndexIndex = (kLineIndexIndex + 1) % static_cast<std::int64_t>(kLineIndexLayerClazzName().size());
    updateKLineIndexLayer(kLineIndexIndex);
  } else if (volumIndexLayer_ && volumIndexLayer_->frame().contains(q)) {
    volumIndexIndex = (volumIndexIndex + 1) % static_cast<std::int64_t>(kVolumIndexLayerClazzName().size());
    updateVolumIndexLayer(volumIndexIndex);
  }
}

void KLineChart::scrollChartToRightAnimated(bool animated) { scrollChartToPrecentPosition(1, animated); }

void KLineChart::scrollChartToPrecentPosition(double fraction, bool animated) {
  const auto& view = *scrollView();
  const double x = (view.contentSize().width - view.bounds().width() + view.contentInset().right) * fraction;
  scrollView()->setContentOffset({x, view.contentOffset().y}, animated);
}
