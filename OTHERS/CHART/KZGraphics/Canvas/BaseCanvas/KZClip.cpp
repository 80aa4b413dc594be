#include "CHART/KZGraphics/Canvas/BaseCanvas/KZClip.h"

#include <cairo.h>

#include <algorithm>

std::optional<std::vector<ui::Rect>> kzClipRectangles(cairo_t* cr) {
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  std::optional<std::vector<ui::Rect>> rects;
  if (list->status == CAIRO_STATUS_SUCCESS) {
    rects.emplace();
    for (int i = 0; i < list->num_rectangles; ++i) {
      const cairo_rectangle_t& r = list->rectangles[i];
      rects->push_back({r.x, r.y, r.width, r.height});
    }
  }
  cairo_rectangle_list_destroy(list);
  return rects;
}

bool kzMeetsAny(const ui::Rect& box, const std::vector<ui::Rect>& rects) {
  return std::any_of(rects.begin(), rects.end(), [&](const ui::Rect& r) { return r.intersects(box); });
}

bool kzCoveredBy(const ui::Rect& box, const std::vector<ui::Rect>& rects) {
  constexpr double kSlack = 1e-6;
  std::vector<ui::Rect> left{box}, next;
  for (const ui::Rect& by : rects) {
    const ui::Rect r = by.inset({-kSlack, -kSlack, -kSlack, -kSlack});
    next.clear();
    for (const ui::Rect& p : left) {
      if (!p.intersects(r)) {
        next.push_back(p);
        continue;
      }
      // What of the piece lies above, below, left and right of the rectangle.
      const double top = std::max(p.minY(), r.minY()), bottom = std::min(p.maxY(), r.maxY());
      if (p.minY() < r.minY()) next.push_back({p.minX(), p.minY(), p.width(), r.minY() - p.minY()});
      if (p.maxY() > r.maxY()) next.push_back({p.minX(), r.maxY(), p.width(), p.maxY() - r.maxY()});
      if (p.minX() < r.minX()) next.push_back({p.minX(), top, r.minX() - p.minX(), bottom - top});
      if (p.maxX() > r.maxX()) next.push_back({r.maxX(), top, p.maxX() - r.maxX(), bottom - top});
    }
    left.swap(next);
    if (left.empty()) return true;
  }
  return left.empty();
}
