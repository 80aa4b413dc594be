#include "UIKit/Drawing/DamageRegion.h"

#include <cairo.h>

#include <limits>

namespace ui {
namespace {

bool holds(const Rect& outer, const Rect& inner) {
  return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
         outer.maxY() >= inner.maxY();
}

double areaOf(const Rect& r) { return r.width() * r.height(); }

}  // namespace

void DamageRegion::add(const Rect& rect) {
  if (rect.isEmpty() || !std::isfinite(rect.origin.x) || !std::isfinite(rect.origin.y) ||
      !std::isfinite(rect.size.width) || !std::isfinite(rect.size.height))
    return;
  Rect r = rect.integral();
  for (const Rect& have : rects_)
    if (holds(have, r)) return;
  std::erase_if(rects_, [&](const Rect& have) { return holds(r, have); });
  rects_.push_back(r);
  while (rects_.size() > kMaxRects) {
    // Merge the pair whose bounding box wastes the least area.
    size_t bi = 0, bj = 1;
    double best = std::numeric_limits<double>::max();
    for (size_t i = 0; i < rects_.size(); ++i)
      for (size_t j = i + 1; j < rects_.size(); ++j) {
        double waste = areaOf(rects_[i].unionWith(rects_[j])) - areaOf(rects_[i]) - areaOf(rects_[j]);
        if (waste < best) best = waste, bi = i, bj = j;
      }
    Rect merged = rects_[bi].unionWith(rects_[bj]);
    rects_.erase(rects_.begin() + long(bj));
    rects_.erase(rects_.begin() + long(bi));
    std::erase_if(rects_, [&](const Rect& have) { return holds(merged, have); });
    rects_.push_back(merged);
  }
}

void DamageRegion::add(const DamageRegion& other) {
  for (const Rect& r : other.rects_) add(r);
}

bool DamageRegion::intersects(const Rect& rect) const {
  for (const Rect& r : rects_)
    if (r.intersects(rect)) return true;
  return false;
}

Rect DamageRegion::bounds() const {
  Rect out;
  for (const Rect& r : rects_) out = out.unionWith(r);
  return out;
}

double DamageRegion::area() const {
  double a = 0;
  for (const Rect& r : rects_) a += areaOf(r);
  return a;
}

DamageRegion DamageRegion::offsetBy(double dx, double dy) const {
  DamageRegion out;
  for (const Rect& r : rects_) out.add(r.offsetBy(dx, dy));
  return out;
}

void DamageRegion::clip(cairo_t* cr) const {
  cairo_new_path(cr);
  for (const Rect& r : rects_) cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
  cairo_clip(cr);
}

}  // namespace ui
