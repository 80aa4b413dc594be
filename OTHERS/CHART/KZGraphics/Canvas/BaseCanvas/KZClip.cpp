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
