#include "CHART/KZGraphics/Shape/KZCulledShapeLayer.h"

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZClip.h"
#include "CHART/KZGraphics/Shape/KZPath.h"

#include <algorithm>
#include <optional>

namespace {

bool breaksLine(ui::Point p) { return p.x == kKZEmptyValue && p.y == kKZEmptyValue; }

}  // namespace

void KZCulledShapeLayer::clearShapes() {
  rects_.clear();
  candles_.clear();
  polyline_.clear();
}

void KZCulledShapeLayer::setRects(std::vector<ui::Rect> rects) {
  clearShapes();
  ui::Path whole;
  KZPathAddCGRects(whole, rects.data(), rects.size());
  rects_ = std::move(rects);
  setPath(std::move(whole));
}

void KZCulledShapeLayer::setCandles(std::vector<KZKShape> candles) {
  clearShapes();
  ui::Path whole;
  for (const auto& candle : candles) KZPathAddKShape(whole, candle);
  candles_ = std::move(candles);
  setPath(std::move(whole));
}

void KZCulledShapeLayer::setPolyline(std::vector<ui::Point> points) {
  clearShapes();
  ui::Path whole;
  KZPathAddRangePoints(whole, points.data(), points.size(), {0, static_cast<std::int64_t>(points.size())});
  polyline_ = std::move(points);
  setPath(std::move(whole));
}

// A stroke reaches half its width past the path and a miter join up to five widths (as the shape
// layer's own drawn bounds reckon); a fill's antialiased edge a pixel.
double KZCulledShapeLayer::reach() const {
  return strokeColor() && lineWidth() > 0 ? lineWidth() * 5 + 1 : 1;
}

ui::Path KZCulledShapeLayer::partMeeting(const std::vector<ui::Rect>& rects) const {
  const double r = reach();
  ui::Path part;
  for (const ui::Rect& bar : rects_)
    if (kzMeetsAny(bar.inset({-r, -r, -r, -r}), rects)) KZPathAddCGRect(part, bar);
  for (const KZKShape& candle : candles_) {
    const double top = std::min(candle.high.y, candle.body.minY()), bottom = std::max(candle.low.y, candle.body.maxY());
    const double left = std::min({candle.high.x, candle.low.x, candle.body.minX()});
    const double right = std::max({candle.high.x, candle.low.x, candle.body.maxX()});
    if (kzMeetsAny({left - r, top - r, right - left + 2 * r, bottom - top + 2 * r}, rects)) KZPathAddKShape(part, candle);
  }
  const std::size_t n = polyline_.size();
  if (n < 2) return part;
  // Segment i runs from point i to i + 1. One meeting the rectangles is drawn with the segments
  // either side of it, so that its joins are the whole line's; the ends then left open lie farther
  // than the reach from the rectangles.
  const auto exists = [&](std::size_t i) { return !breaksLine(polyline_[i]) && !breaksLine(polyline_[i + 1]); };
  std::vector<char> meets(n - 1, 0), drawn(n - 1, 0);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!exists(i)) continue;
    const ui::Point a = polyline_[i], b = polyline_[i + 1];
    const ui::Rect box{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::abs(a.x - b.x) + 2 * r, std::abs(a.y - b.y) + 2 * r};
    meets[i] = kzMeetsAny(box, rects);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!meets[i]) continue;
    drawn[i] = 1;
    if (i > 0 && exists(i - 1)) drawn[i - 1] = 1;
    if (i + 2 < n && exists(i + 1)) drawn[i + 1] = 1;
  }
  bool open = false;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (!drawn[i]) {
      open = false;
      continue;
    }
    if (!open) part.moveTo(polyline_[i]);
    part.lineTo(polyline_[i + 1]);
    open = true;
  }
  return part;
}

void KZCulledShapeLayer::draw(ui::Canvas& canvas, ui::Size size) const {
  const auto clip = path().empty() ? std::nullopt : kzClipRectangles(canvas.cairo());
  // A whole frame, or one rectangle holding all of the path, draws the path as it is.
  const double r = reach();
  const ui::Rect ink = path().bounds().inset({-r, -r, -r, -r});
  const auto holds = [&](const ui::Rect& c) {
    return c.minX() <= ink.minX() && c.minY() <= ink.minY() && c.maxX() >= ink.maxX() && c.maxY() >= ink.maxY();
  };
  if (!clip || (clip->size() == 1 && holds(clip->front()))) return ShapeLayer::draw(canvas, size);
  const ui::Path part = partMeeting(*clip);
  if (part.empty()) return;
  if (fillColor() && !fillColor()->isClear()) {
    canvas.setFillColor(*fillColor());
    canvas.fill(part, ui::FillRule::NonZero);
  }
  if (strokeColor() && !strokeColor()->isClear() && lineWidth() > 0) {
    canvas.setStrokeColor(*strokeColor());
    canvas.setLineWidth(lineWidth());
    canvas.setLineDash({}, 0);
    canvas.setLineCap(ui::LineCap::Butt);
    canvas.setLineJoin(ui::LineJoin::Miter);
    canvas.stroke(part);
  }
}
