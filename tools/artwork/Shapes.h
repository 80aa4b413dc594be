#pragma once
// Path helpers the artwork generator's pictures share.

#include <cairo.h>

namespace artwork {

inline constexpr double kShapePi = 3.14159265358979323846;

// Sets the source to a 0xRRGGBB colour.
inline void setHex(cairo_t* cr, unsigned v, double alpha = 1) {
  cairo_set_source_rgba(cr, (v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0, alpha);
}

// A closed rounded rectangle as a new sub-path.
inline void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kShapePi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kShapePi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kShapePi / 2, kShapePi);
  cairo_arc(cr, x + r, y + r, r, kShapePi, 3 * kShapePi / 2);
  cairo_close_path(cr);
}

}  // namespace artwork
