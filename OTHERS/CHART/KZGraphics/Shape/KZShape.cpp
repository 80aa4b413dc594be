#include "CHART/KZGraphics/Shape/KZShape.h"

#include <algorithm>
#include <cmath>

namespace {
float angleOf(KZLine line) { return static_cast<float>(KZXCircular(line)); }
}  // namespace

ui::Point KZRatioFactors(ui::Point ratio) {
  return {(std::clamp(ratio.x, -1.0, 1.0) - 1) / 2, (std::clamp(ratio.y, -1.0, 1.0) - 1) / 2};
}

ui::Point KZRatioOrigin(ui::Point anchor, ui::Size size, ui::Point ratio) {
  const ui::Point f = KZRatioFactors(ratio);
  return {anchor.x + size.width * f.x, anchor.y + size.height * f.y};
}

int KZTruncToInt(double value) {
  if (!(value == value)) return 0;
  return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

double KZXCircular(KZLine line) { return std::atan2(line.end.y - line.start.y, line.end.x - line.start.x); }

double KZLengthLine(KZLine line) {
  const double dx = line.start.x - line.end.x;
  const double dy = line.start.y - line.end.y;
  return static_cast<double>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
}

ui::Point KZMoveStart(KZLine line, double d) {
  const float theta = angleOf(line);
  return {line.start.x + d * static_cast<double>(std::cos(theta)), line.start.y + d * static_cast<double>(std::sin(theta))};
}

ui::Point KZMoveEnd(KZLine line, double d) {
  const float theta = angleOf(line);
  return {line.end.x + d * static_cast<double>(std::cos(theta)), line.end.y + d * static_cast<double>(std::sin(theta))};
}

KZLine KZLineMoveEnd(KZLine line, double d) { return {line.start, KZMoveEnd(line, d)}; }

ui::Point KZPerpendicularMake(KZLine line, ui::Point p, double d) {
  const float theta = angleOf(line);
  return {p.x - d * static_cast<double>(std::sin(theta)), p.y + d * static_cast<double>(std::cos(theta))};
}

KZLine KZTopLineRect(ui::Rect r) { return KZLineMake(r.minX(), r.minY(), r.maxX(), r.minY()); }
KZLine KZBottomLineRect(ui::Rect r) { return KZLineMake(r.minX(), r.maxY(), r.maxX(), r.maxY()); }
KZLine KZLeftLineRect(ui::Rect r) { return KZLineMake(r.minX(), r.minY(), r.minX(), r.maxY()); }
KZLine KZRightLineRect(ui::Rect r) { return KZLineMake(r.maxX(), r.minY(), r.maxX(), r.maxY()); }

KZLine KZLineRectForX(ui::Rect r, double x) {
  if (x > r.maxX()) x = r.maxX();
  if (x < r.minX()) x = r.minX();
  return KZLineMake(x, r.minY(), x, r.maxY());
}

ui::Rect KZLineDownRectMake(ui::Point p1, ui::Point p2, double w) {
  const ui::Point upper = p1.y > p2.y ? p2 : p1;
  return {upper.x - w / 2, upper.y, w, std::abs(p1.y - p2.y)};
}
