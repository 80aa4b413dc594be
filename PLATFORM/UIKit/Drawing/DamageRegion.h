#pragma once
// The part of a window that changed since its last frame, in the window's (root view's) bounds
// coordinates: a few rectangles on whole points, so a clip to them falls on pixel edges at every
// integer scale. Kept small: past a handful of rectangles the closest ones merge. Plain value;
// main thread (built by the damage tracker, read by the renderer and the hosts).

#include "UIKit/Drawing/Geometry.h"

#include <vector>

typedef struct _cairo cairo_t;

namespace ui {

class DamageRegion {
 public:
  static constexpr size_t kMaxRects = 8;

  void add(const Rect& rect);
  void add(const DamageRegion& other);
  bool isEmpty() const { return rects_.empty(); }
  bool intersects(const Rect& rect) const;
  const std::vector<Rect>& rects() const { return rects_; }
  Rect bounds() const;
  double area() const;
  // The region moved by (dx, dy), as when a window's region is placed on a host's canvas.
  DamageRegion offsetBy(double dx, double dy) const;
  // Adds the region's rectangles to the context's clip.
  void clip(cairo_t* cr) const;

 private:
  std::vector<Rect> rects_;
};

}  // namespace ui
