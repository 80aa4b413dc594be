#include "CHART/KZGraphics/DataScaler/DBarScaler.h"

#include "CHART/KZGraphics/Shape/KZShape.h"

#include <algorithm>

void DBarScaler::seriesAccepted(std::size_t count) { barRects_.resize(count, ui::Rect{}); }

void DBarScaler::pointsUpdated(std::size_t from, std::size_t to) {
  const double base = aroundY();
  const auto& points = linePoints();
  for (std::size_t i = from; i < to; ++i) barRects_[i] = KZLineDownRectMake(points[i], {points[i].x, base}, barWidth);
}

void DBarScaler::getPositiveData(const RectsBlock& block, KZRange range) { split(block, range, true); }
void DBarScaler::getNegativeData(const RectsBlock& block, KZRange range) { split(block, range, false); }

void DBarScaler::split(const RectsBlock& block, KZRange range, bool positive) {
  const auto n = static_cast<std::int64_t>(barRects_.size());
  const auto [from, to] = KZRangeWithin(range, n);
  const double base = aroundY();
  scratch_.clear();
  for (std::int64_t i = from; i < to; ++i) {
    const auto [v, empty] = valueAt(static_cast<std::size_t>(i));
    if ((v >= 0) == positive) {
      scratch_.push_back(barRects_[i]);
    } else {
      scratch_.push_back({linePoints()[i].x - barWidth / 2, base, barWidth, 0});
    }
  }
  if (block) block(scratch_.data(), scratch_.size());
}
