#pragma once
// A vector path in points: lines, quadratic and cubic curves, arcs, rectangles, rounded
// rectangles (per-corner), ellipses. Built by views, shape layers and the chart engine, then
// filled, stroked or clipped by a Canvas. A value type; any thread.

#include "UIKit/Drawing/Geometry.h"

#include <cstdint>
#include <vector>

typedef struct _cairo cairo_t;

namespace ui {

// Which corners a rounded rectangle rounds (the others stay square).
enum RectCorner : uint8_t {
  CornerTopLeft = 1,
  CornerTopRight = 2,
  CornerBottomLeft = 4,
  CornerBottomRight = 8,
  CornerAll = 15,
};

class Path {
 public:
  static Path rect(const Rect& r);
  static Path roundedRect(const Rect& r, double radius, uint8_t corners = CornerAll);
  static Path ellipse(const Rect& r);

  Path& moveTo(Point p);
  Path& lineTo(Point p);
  Path& quadCurveTo(Point end, Point control);
  Path& curveTo(Point end, Point control1, Point control2);
  // Angles in radians from the positive x axis; clockwise as seen on screen (y down).
  Path& arc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
  Path& close();
  Path& append(const Path& other);
  Path transformed(const AffineTransform& t) const;

  bool empty() const { return elements_.empty(); }
  bool hasCurrentPoint() const { return hasCurrent_; }
  Point currentPoint() const { return current_; }
  // Bounds of the points and control points.
  Rect bounds() const;
  void addTo(cairo_t* cr) const;

 private:
  enum class Op { Move, Line, Curve, Close };
  struct Element {
    Op op;
    Point p[3];
  };
  std::vector<Element> elements_;
  Point current_, start_;
  bool hasCurrent_ = false;
};

}  // namespace ui
