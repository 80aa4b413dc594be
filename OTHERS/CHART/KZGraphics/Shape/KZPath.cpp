#include "CHART/KZGraphics/Shape/KZPath.h"

#include <algorithm>

namespace {
bool isEmptyPoint(ui::Point p) { return p.x == kKZEmptyValue && p.y == kKZEmptyValue; }

int lineCount(double extent, double dis) { return dis != 0 ? KZTruncToInt(extent / dis + 1) : 0; }
}  // namespace

void KZPathAddLine(ui::Path& path, KZLine line) { path.moveTo(line.start).lineTo(line.end); }

void KZPathAddRangePoints(ui::Path& path, const ui::Point* points, std::size_t count, KZRange range) {
  const auto n = static_cast<std::int64_t>(count);
  const auto [from, to] = KZRangeWithin(range, n);
  bool newSubpath = true;
  for (std::int64_t i = from; i < to; ++i) {
    const ui::Point p = points[i];
    if (isEmptyPoint(p)) {
      newSubpath = true;
    } else if (newSubpath) {
      path.moveTo(p);
      newSubpath = false;
    } else {
      path.lineTo(p);
    }
  }
}

void KZPathAddCGRect(ui::Path& path, ui::Rect r) {
  path.moveTo({r.minX(), r.minY()})
      .lineTo({r.maxX(), r.minY()})
      .lineTo({r.maxX(), r.maxY()})
      .lineTo({r.maxX(), r.minY()})
      .lineTo({r.minX(), r.minY()})
      .lineTo({r.minX(), r.maxY()})
      .lineTo({r.maxX(), r.maxY()})
      .lineTo({r.maxX(), r.minY()});
}

void KZPathAddCGRects(ui::Path& path, const ui::Rect* rects, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) KZPathAddCGRect(path, rects[i]);
}

void KZPathAddClosedRect(ui::Path& path, ui::Rect r) {
  path.moveTo({r.minX(), r.minY()}).lineTo({r.maxX(), r.minY()}).lineTo({r.maxX(), r.maxY()}).lineTo({r.minX(), r.maxY()}).close();
}

void KZPathAddCircle(ui::Path& path, KZCircle c) {
  path.append(ui::Path::ellipse({c.center.x - c.radius, c.center.y - c.radius, 2 * c.radius, 2 * c.radius}));
}

void KZPathAddArrow(ui::Path& path, KZArrow arrow, double shaftWidth) {
  const KZLine& l = arrow.line;
  const double h = arrow.headWidth;
  const ui::Point tip = KZLineMoveEnd(l, h / 2).end;
  path.moveTo(tip).lineTo(KZPerpendicularMake(l, l.end, h / 2)).lineTo(KZPerpendicularMake(l, l.end, -h / 2));
  const double s = shaftWidth / 2;
  path.moveTo(KZPerpendicularMake(l, l.start, s))
      .lineTo(KZPerpendicularMake(l, l.start, -s))
      .lineTo(KZPerpendicularMake(l, l.end, -s))
      .lineTo(KZPerpendicularMake(l, l.end, s));
}

void KZPathAddKShape(ui::Path& path, KZKShape shape) {
  path.moveTo(shape.high).lineTo({shape.high.x, shape.body.minY()});
  KZPathAddClosedRect(path, shape.body);
  path.moveTo({shape.low.x, shape.body.maxY()}).lineTo(shape.low);
}

int KZGridRowCount(KZGrid grid) { return lineCount(grid.rect.height(), grid.y_dis); }
int KZGridColumnCount(KZGrid grid) { return lineCount(grid.rect.width(), grid.x_dis); }

void KZPathAddGrid(ui::Path& path, KZGrid grid) {
  const ui::Rect& r = grid.rect;
  const int rows = KZGridRowCount(grid), cols = KZGridColumnCount(grid);
  for (int i = 1; i < rows; ++i) {
    const double y = r.minY() + grid.y_dis * i;
    path.moveTo({r.minX(), y}).lineTo({r.maxX(), y});
  }
  for (int j = 1; j < cols; ++j) {
    const double x = r.minX() + grid.x_dis * j;
    path.moveTo({x, r.minY()}).lineTo({x, r.maxY()});
  }
  KZPathAddClosedRect(path, r);
}
