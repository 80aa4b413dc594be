#include "UIKit/Drawing/Path.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace ui {
namespace {
// Control-point factor of a cubic quarter circle.
constexpr double kKappa = 0.5522847498307936;
}  // namespace

Path Path::rect(const Rect& r) {
  Path p;
  p.moveTo({r.minX(), r.minY()}).lineTo({r.maxX(), r.minY()}).lineTo({r.maxX(), r.maxY()}).lineTo({r.minX(), r.maxY()});
  return p.close();
}

Path Path::roundedRect(const Rect& r, double radius, uint8_t corners) {
  double rad = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
  if (rad <= 0 || (corners & CornerAll) == 0) return rect(r);
  auto rr = [&](RectCorner c) { return (corners & c) ? rad : 0.0; };
  double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
  double pi = std::numbers::pi;
  Path p;
  double tl = rr(CornerTopLeft), tr = rr(CornerTopRight), br = rr(CornerBottomRight), bl = rr(CornerBottomLeft);
  p.moveTo({x0 + tl, y0}).lineTo({x1 - tr, y0});
  if (tr > 0) p.arc({x1 - tr, y0 + tr}, tr, -pi / 2, 0, true);
  p.lineTo({x1, y1 - br});
  if (br > 0) p.arc({x1 - br, y1 - br}, br, 0, pi / 2, true);
  p.lineTo({x0 + bl, y1});
  if (bl > 0) p.arc({x0 + bl, y1 - bl}, bl, pi / 2, pi, true);
  p.lineTo({x0, y0 + tl});
  if (tl > 0) p.arc({x0 + tl, y0 + tl}, tl, pi, 3 * pi / 2, true);
  return p.close();
}

Path Path::ellipse(const Rect& r) {
  double cx = r.midX(), cy = r.midY(), rx = r.width() / 2, ry = r.height() / 2;
  double kx = rx * kKappa, ky = ry * kKappa;
  Path p;
  p.moveTo({cx + rx, cy});
  p.curveTo({cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry});
  p.curveTo({cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky});
  p.curveTo({cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry});
  p.curveTo({cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky});
  return p.close();
}

Path& Path::moveTo(Point p) {
  elements_.push_back({Op::Move, {p}});
  current_ = start_ = p;
  hasCurrent_ = true;
  return *this;
}

Path& Path::lineTo(Point p) {
  if (!hasCurrent_) return moveTo(p);
  elements_.push_back({Op::Line, {p}});
  current_ = p;
  return *this;
}

Path& Path::quadCurveTo(Point end, Point c) {
  if (!hasCurrent_) moveTo(c);
  Point s = current_;
  Point c1{s.x + 2.0 / 3 * (c.x - s.x), s.y + 2.0 / 3 * (c.y - s.y)};
  Point c2{end.x + 2.0 / 3 * (c.x - end.x), end.y + 2.0 / 3 * (c.y - end.y)};
  return curveTo(end, c1, c2);
}

Path& Path::curveTo(Point end, Point c1, Point c2) {
  if (!hasCurrent_) moveTo(c1);
  elements_.push_back({Op::Curve, {c1, c2, end}});
  current_ = end;
  return *this;
}

Path& Path::arc(Point c, double radius, double a0, double a1, bool clockwise) {
  // Split into pieces of at most a quarter turn, each one cubic, so bounds and transforms stay exact.
  double sweep = a1 - a0;
  double twoPi = 2 * std::numbers::pi;
  if (clockwise) {
    while (sweep < 0) sweep += twoPi;
  } else {
    while (sweep > 0) sweep -= twoPi;
  }
  if (std::abs(a1 - a0) >= twoPi) sweep = clockwise ? twoPi : -twoPi;
  Point start{c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)};
  if (hasCurrent_) lineTo(start);
  else moveTo(start);
  int pieces = std::max(1, int(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
  double step = sweep / pieces;
  double k = 4.0 / 3 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    double t0 = a0 + i * step, t1 = t0 + step;
    Point p0{c.x + radius * std::cos(t0), c.y + radius * std::sin(t0)};
    Point p1{c.x + radius * std::cos(t1), c.y + radius * std::sin(t1)};
    Point c1{p0.x - k * radius * std::sin(t0), p0.y + k * radius * std::cos(t0)};
    Point c2{p1.x + k * radius * std::sin(t1), p1.y - k * radius * std::cos(t1)};
    curveTo(p1, c1, c2);
  }
  return *this;
}

Path& Path::close() {
  if (!hasCurrent_) return *this;
  elements_.push_back({Op::Close, {}});
  current_ = start_;
  return *this;
}

Path& Path::append(const Path& other) {
  elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
  if (other.hasCurrent_) {
    current_ = other.current_;
    start_ = other.start_;
    hasCurrent_ = true;
  }
  return *this;
}

Path Path::transformed(const AffineTransform& t) const {
  Path out = *this;
  for (auto& e : out.elements_)
    for (auto& p : e.p) p = t.apply(p);
  out.current_ = t.apply(current_);
  out.start_ = t.apply(start_);
  return out;
}

Rect Path::bounds() const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& e : elements_) {
    int n = e.op == Op::Curve ? 3 : e.op == Op::Close ? 0 : 1;
    for (int i = 0; i < n; ++i) {
      const Point& p = e.p[i];
      if (!any) x0 = x1 = p.x, y0 = y1 = p.y, any = true;
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void Path::addTo(cairo_t* cr) const {
  for (const auto& e : elements_) {
    switch (e.op) {
      case Op::Move: cairo_move_to(cr, e.p[0].x, e.p[0].y); break;
      case Op::Line: cairo_line_to(cr, e.p[0].x, e.p[0].y); break;
      case Op::Curve: cairo_curve_to(cr, e.p[0].x, e.p[0].y, e.p[1].x, e.p[1].y, e.p[2].x, e.p[2].y); break;
      case Op::Close: cairo_close_path(cr); break;
    }
  }
}

}  // namespace ui
