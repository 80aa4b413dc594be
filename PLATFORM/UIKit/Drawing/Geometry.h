#pragma once
// Plane geometry of the view layer, in points: positions, sizes, rectangles, insets and
// affine transforms. Plain values; any thread.

#include <algorithm>
#include <cmath>

namespace ui {

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  double width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Insets shrink a rectangle from each side; negative values grow it.
struct EdgeInsets {
  double top = 0, left = 0, bottom = 0, right = 0;
  double horizontal() const { return left + right; }
  double vertical() const { return top + bottom; }
  friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

struct Rect {
  Point origin;
  Size size;

  Rect() = default;
  Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
  Rect(Point o, Size s) : origin(o), size(s) {}

  double minX() const { return std::min(origin.x, origin.x + size.width); }
  double minY() const { return std::min(origin.y, origin.y + size.height); }
  double maxX() const { return std::max(origin.x, origin.x + size.width); }
  double maxY() const { return std::max(origin.y, origin.y + size.height); }
  double midX() const { return origin.x + size.width / 2; }
  double midY() const { return origin.y + size.height / 2; }
  double width() const { return std::abs(size.width); }
  double height() const { return std::abs(size.height); }
  Point center() const { return {midX(), midY()}; }
  bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

  // Half-open like the platform: a point on the max edge is outside.
  bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
  bool intersects(const Rect& r) const;
  Rect intersection(const Rect& r) const;  // empty Rect at origin 0 when disjoint
  Rect unionWith(const Rect& r) const;
  Rect inset(const EdgeInsets& e) const;
  Rect offsetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
  Rect integral() const;  // smallest rect on whole points that holds this one

  friend bool operator==(const Rect&, const Rect&) = default;
};

// Row-vector affine transform as the platform defines it: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static AffineTransform identity() { return {}; }
  static AffineTransform translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
  static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static AffineTransform rotation(double radians);

  bool isIdentity() const { return *this == AffineTransform{}; }
  // `concat(t)` applies this transform first, then t.
  AffineTransform concat(const AffineTransform& t) const;
  AffineTransform translated(double dx, double dy) const { return translation(dx, dy).concat(*this); }
  AffineTransform scaled(double sx, double sy) const { return scale(sx, sy).concat(*this); }
  AffineTransform rotated(double radians) const { return rotation(radians).concat(*this); }
  AffineTransform inverted() const;  // unchanged when not invertible
  bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Size apply(Size s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
  Rect apply(const Rect& r) const;  // bounding box of the transformed corners

  friend bool operator==(const AffineTransform&, const AffineTransform&) = default;
};

}  // namespace ui
