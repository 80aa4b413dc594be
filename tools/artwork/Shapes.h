#pragma once
// Path helpers the artwork generator's pictures share.

#include <cairo.h>

#include <cmath>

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

// A small solid triangle in the chip's text grey, pointing up while the panel is open.
inline void chipTriangle(cairo_t* cr, bool up) {
  setHex(cr, 0x161E49);
  if (up) {
    cairo_move_to(cr, 2.5, 8);
    cairo_line_to(cr, 9.5, 8);
    cairo_line_to(cr, 6, 3.5);
  } else {
    cairo_move_to(cr, 2.5, 4);
    cairo_line_to(cr, 9.5, 4);
    cairo_line_to(cr, 6, 8.5);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A five-pointed star filling a square of `size`, filled with a 0xRRGGBB colour.
inline void star(cairo_t* cr, double size, unsigned colour) {
  const double c = size / 2, outer = size / 2, inner = outer * 0.45;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -kShapePi / 2 + i * kShapePi / 5;
    if (i == 0) cairo_move_to(cr, c + r * std::cos(a), c + 0.5 + r * std::sin(a));
    else cairo_line_to(cr, c + r * std::cos(a), c + 0.5 + r * std::sin(a));
  }
  cairo_close_path(cr);
  setHex(cr, colour);
  cairo_fill(cr);
}

// A pencil slanting up to the right in a 20-point box (the path only; the caller strokes it).
inline void pencilPath(cairo_t* cr) {
  cairo_move_to(cr, 4, 16);
  cairo_line_to(cr, 5, 12);
  cairo_line_to(cr, 13, 4);
  cairo_line_to(cr, 16, 7);
  cairo_line_to(cr, 8, 15);
  cairo_close_path(cr);
}

}  // namespace artwork
