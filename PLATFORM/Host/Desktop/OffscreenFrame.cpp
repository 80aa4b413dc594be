#include "Host/Desktop/OffscreenFrame.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace host {

OffscreenFrame::~OffscreenFrame() {
  if (memory_) cairo_surface_destroy(memory_);
}

void OffscreenFrame::paint(cairo_t* target, const ui::DamageRegion& region, const std::function<void(cairo_t*)>& paint) {
  if (region.isEmpty()) return;
  const ui::Rect box = region.bounds().integral();
  if (box.isEmpty()) return;
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(cairo_get_target(target), &sx, &sy);
  const double scale = std::max(sx, sy);
  const int w = int(std::ceil(box.width() * scale - 1e-6)), h = int(std::ceil(box.height() * scale - 1e-6));
  if (!memory_ || w > width_ || h > height_) {
    if (memory_) cairo_surface_destroy(memory_);
    width_ = std::max(w, width_);
    height_ = std::max(h, height_);
    // Opaque: the frame paints its ground first, so no alpha is kept or sent.
    memory_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    if (cairo_surface_status(memory_) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(memory_);
      memory_ = nullptr;
      width_ = height_ = 0;
      return;
    }
  }
  cairo_surface_set_device_scale(memory_, scale, scale);
  cairo_surface_set_device_offset(memory_, -box.minX() * scale, -box.minY() * scale);
  cairo_t* cr = cairo_create(memory_);
  region.clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  paint(cr);
  cairo_destroy(cr);
  cairo_save(target);
  region.clip(target);
  cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(target, memory_, 0, 0);
  cairo_paint(target);
  cairo_restore(target);
}

void paintOffscreen(cairo_t* target, const ui::DamageRegion& region, const std::function<void(cairo_t*)>& paint) {
  OffscreenFrame frame;
  frame.paint(target, region, paint);
}

}  // namespace host
