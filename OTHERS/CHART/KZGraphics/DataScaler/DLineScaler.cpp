#include "CHART/KZGraphics/DataScaler/DLineScaler.h"

#include "CHART/KZGraphics/Shape/KZShape.h"
#include "Foundation/Log.h"

#include <algorithm>
#include <cmath>

double DLineScaler::Fig::operator()(double v) const {
  if (v < 0) return base + std::abs(v) * ratio;
  if (min < 0) return base - v * ratio;
  return base - std::abs(v - min) * ratio;
}

void DLineScaler::logEmpty() { foundation::log::info("array is empty"); }

void DLineScaler::setMin(double min) {
  min_ = min;
  if (aroundNumber_ && min_ > static_cast<float>(*aroundNumber_)) min_ = static_cast<float>(*aroundNumber_);
}

void DLineScaler::setAroundNumber(std::optional<double> number) {
  aroundNumber_ = number;
  setMin(min_);
}

void DLineScaler::acceptSeries(std::size_t count) {
  if (xMaxCount == 0) xMaxCount = count;
  pointSize_ = static_cast<std::int64_t>(count);
  // Entries outside the updated indexes are undefined: a longer series keeps the points it had.
  linePoints_.resize(count, ui::Point{});
  seriesAccepted(count);
}

void DLineScaler::setDataAry(std::vector<double> numbers) {
  dataAry_ = std::move(numbers);
  acceptSeries(dataAry_.size());
}

void DLineScaler::setDataFrom(std::size_t from, const std::vector<double>& tail) {
  const std::size_t before = dataAry_.size();
  dataAry_.resize(std::min(from, before));
  dataAry_.insert(dataAry_.end(), tail.begin(), tail.end());
  if (dataAry_.size() == before) return;
  // The slots follow the series when they came from it, as a fresh scaler's would.
  if (xMaxCount == before) xMaxCount = dataAry_.size();
  acceptSeries(dataAry_.size());
}

void DLineScaler::acceptRecords(std::size_t count, std::function<double(std::size_t)> getter) {
  recordCount_ = count;
  recordValue_ = std::move(getter);
  acceptSeries(count);
}

void DLineScaler::acceptMoreRecords(std::size_t count) {
  // A fresh scaler given all the records would take its slots from them.
  if (xMaxCount == recordCount_) xMaxCount = static_cast<std::uint64_t>(count);
  recordCount_ = count;
  acceptSeries(count);
}

std::pair<double, bool> DLineScaler::valueAt(std::size_t i) const {
  if (recordCount_ > 0) {
    const double v = i < recordCount_ ? recordValue_(i) : kKZEmptyValue;
    return {v, v == kKZEmptyValue};
  }
  const float v = i < dataAry_.size() ? static_cast<float>(dataAry_[i]) : static_cast<float>(kKZEmptyValue);
  return {static_cast<double>(v), v == static_cast<float>(kKZEmptyValue)};
}

void DLineScaler::updateScaler() { updateScalerWithRange({0, pointSize_}); }

void DLineScaler::updateScalerWithRange(KZRange range) {
  double span = max - min_;
  if (span == 0) span = 1;
  const double ratio = rect.height() / span;
  const double base = min_ > 0 ? rect.minY() + rect.height() : rect.minY() + rect.height() - ratio * std::abs(min_);
  fig_ = {base, ratio, min_};
  const double n = static_cast<double>(xMaxCount) - (xRatio == 0 ? 1 : 0);
  axis_ = {rect.width() / n, xRatio, rect.minX()};

  const auto [from, to] = KZRangeWithin(range, pointSize_);
  for (std::int64_t i = from; i < to; ++i) {
    const auto [v, empty] = valueAt(static_cast<std::size_t>(i));
    linePoints_[i] = empty ? kKZEmptyPoint : ui::Point{axis_(static_cast<double>(i)), fig_(v)};
  }
  pointsUpdated(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
}

double DLineScaler::getYPixelWithData(double value) const { return fig_(value); }

double DLineScaler::aroundY() const {
  return aroundNumber_ ? fig_(static_cast<double>(static_cast<float>(*aroundNumber_))) : rect.maxY();
}

double DLineScaler::getPriceWithYPixel(double y) const {
  const double d = std::max(0.0, rect.height() - (y - rect.minY()));
  return min_ + d * (max - min_) / rect.height();
}
