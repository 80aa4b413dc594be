#include "CHART/KZGraphics/DataScaler/DKLineScaler.h"

#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "Foundation/Log.h"

#include <charconv>
#include <cmath>

float DKLineScaler::priceOf(const std::string& text) { return kzFloatValue(text); }

void DKLineScaler::logEmpty() { kzLogEmptyArray(); }

void DKLineScaler::setMin(std::string min) {
  min_ = std::move(min);
  const auto dot = min_.find('.');
  digitalNumber_ = dot == std::string::npos ? 0 : static_cast<std::int64_t>(min_.size() - dot - 1);
  minDecimal_ = foundation::Decimal::parse(min_);
}

void DKLineScaler::acceptBars(std::size_t count, Prices prices) {
  xMaxCount = static_cast<std::int64_t>(count);
  prices_ = std::move(prices);
  kShapes_.assign(count, KZKShape{});
}

void DKLineScaler::acceptMoreBars(std::size_t count) {
  xMaxCount = static_cast<std::int64_t>(count);
  kShapes_.resize(count, KZKShape{});
}

void DKLineScaler::updateScaler() { updateScalerWithRange({0, xMaxCount}); }

void DKLineScaler::updateScalerWithRange(KZRange range) {
  const double maxF = priceOf(max_), minF = priceOf(min_);
  double span = maxF - minF;
  if (span == 0) span = 1;
  figMin_ = minF;
  figHeight_ = rect.height();
  figRatio_ = figHeight_ / span;
  updated_ = true;

  const double minValue = kzDoubleValue(min_);
  const auto [from, to] = KZRangeWithin(range, static_cast<std::int64_t>(kShapes_.size()));
  for (std::int64_t i = from; i < to; ++i) {
    const double slot = static_cast<double>(i) + 0.5;
    const double x = slot * shapeInterval + slot * shapeWidth;
    const auto [open, close, high, low] = prices_(static_cast<std::size_t>(i));
    if (static_cast<double>(low) + 1 < minValue) foundation::log::info("K线绘图，LowPoint超出范围");
    const ui::Point o{x, getPointYWithPrice(open)}, c{x, getPointYWithPrice(close)};
    kShapes_[i] = KZKShapeRectMake({x, getPointYWithPrice(high)}, KZLineDownRectMake(o, c, shapeWidth),
                                   {x, getPointYWithPrice(low)});
  }
}

double DKLineScaler::getPointYWithPrice(double price) const {
  if (!updated_) return 0;
  return figHeight_ - (price - figMin_) * figRatio_;
}

std::string DKLineScaler::getPriceWithPoint(ui::Point point) const {
  const double perPoint = (kzDoubleValue(max_) - kzDoubleValue(min_)) / rect.height();
  const double delta = (rect.maxY() - point.y) * perPoint;
  // The exact decimal of the double's shortest text, as the platform's description gives it.
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, delta);
  const auto exact = foundation::Decimal::parse(std::string_view(text, written.ptr - text));
  const int places = static_cast<int>(digitalNumber_);
  const auto sum = foundation::Decimal::add(minDecimal_, exact, {foundation::RoundingMode::plain, places});
  return sum.fixedText(places);
}

ui::Size DKLineScaler::contentSize() const {
  return {(shapeInterval + shapeWidth) * static_cast<double>(xMaxCount), rect.height()};
}
