#pragma once
// Path helpers, small shapes and icons that the artwork generator's pictures and the simulated back
// end's drawn pictures share (cairo only, no state).

#include <cairo.h>

#include <cmath>
#include <initializer_list>

namespace artwork {

inline constexpr double kShapePi = 3.14159265358979323846;

// Sets the source to a 0xRRGGBB colour.
inline void setHex(cairo_t* cr, unsigned v, double alpha = 1) {
  cairo_set_source_rgba(cr, (v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0, alpha);
}

struct Colour {
  double r, g, b;
};

inline Colour colourOf(unsigned v) { return {(v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0}; }

// Fills the current path with a straight blend from `from` at (x0, y0) to `to` at (x1, y1).
inline void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Colour from, Colour to) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, from.r, from.g, from.b);
  cairo_pattern_add_color_stop_rgb(g, 1, to.r, to.g, to.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The colour and width of the strokes that follow.
inline void pen(cairo_t* cr, unsigned colour, double width) {
  setHex(cr, colour);
  cairo_set_line_width(cr, width);
}

struct Point {
  double x, y;
};

// Straight lines through `points` as the current path's next sub-path (the caller strokes it).
inline void polyline(cairo_t* cr, std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    if (first) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
    first = false;
  }
}

// The same lines closed into a shape.
inline void polygon(cairo_t* cr, std::initializer_list<Point> points) {
  polyline(cr, points);
  cairo_close_path(cr);
}

// A full circle as a new sub-path.
inline void circle(cairo_t* cr, double cx, double cy, double r) { cairo_arc(cr, cx, cy, r, 0, 2 * kShapePi); }

// A circle's outline, stroked with the current pen.
inline void strokeCircle(cairo_t* cr, double cx, double cy, double r) {
  circle(cr, cx, cy, r);
  cairo_stroke(cr);
}

// A disc filled with a 0xRRGGBB colour.
inline void disc(cairo_t* cr, double cx, double cy, double r, unsigned colour, double alpha = 1) {
  setHex(cr, colour, alpha);
  circle(cr, cx, cy, r);
  cairo_fill(cr);
}

// One straight stroke from (x0, y0) to (x1, y1) as the path's next sub-path.
inline void segment(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

// One curve from (x0, y0), bent towards (x1, y1) and (x2, y2), to (x3, y3), as the path's next sub-path.
inline void curve(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
}

// The two strokes of a plus of arms `half` long round (cx, cy), the path only.
inline void plusSign(cairo_t* cr, double cx, double cy, double half) {
  segment(cr, cx, cy - half, cx, cy + half);
  segment(cr, cx - half, cy, cx + half, cy);
}

// The two strokes of an X across the box from (x0, y0) to (x1, y1), the path only.
inline void cross(cairo_t* cr, double x0, double y0, double x1, double y1) {
  segment(cr, x0, y0, x1, y1);
  segment(cr, x1, y0, x0, y1);
}

// A gear's eight teeth: spokes from radius `from` out to `to` around (cx, cy), the path only.
inline void gearTeeth(cairo_t* cr, double cx, double cy, double from, double to) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * kShapePi / 4;
    cairo_move_to(cr, cx + from * std::cos(a), cy + from * std::sin(a));
    cairo_line_to(cr, cx + to * std::cos(a), cy + to * std::sin(a));
  }
}

// A gear in outline with the current pen: its teeth, the ring of radius `ring` and the hub.
inline void gearOutline(cairo_t* cr, double cx, double cy, double from, double to, double ring, double hub) {
  gearTeeth(cr, cx, cy, from, to);
  cairo_stroke(cr);
  strokeCircle(cr, cx, cy, ring);
  strokeCircle(cr, cx, cy, hub);
}

// Sans-serif text with its baseline starting at (x, y).
inline void sansText(cairo_t* cr, double x, double y, double size, bool bold, const char* s) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s);
}

// Bold text centred by its ink on (cx, cy), in the current source.
inline void centredText(cairo_t* cr, const char* s, double cx, double cy, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s, &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, s);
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

// A headset: the band over the head (the upper half of a circle) and two ear pads.
struct Headset {
  Point centre;
  double band;
  double padLeft, padRight, padTop, padWidth, padHeight, padRadius;
};

// A curve from `from`, bent towards `bend1` and `bend2`, to `to`.
struct Curve {
  Point from, bend1, bend2, to;
};

// Strokes the band with the current pen and fills the pads.
inline void headsetBand(cairo_t* cr, const Headset& h) {
  cairo_arc(cr, h.centre.x, h.centre.y, h.band, kShapePi, 2 * kShapePi);
  cairo_stroke(cr);
  roundedRect(cr, h.padLeft, h.padTop, h.padWidth, h.padHeight, h.padRadius);
  roundedRect(cr, h.padRight, h.padTop, h.padWidth, h.padHeight, h.padRadius);
  cairo_fill(cr);
}

// The same with the microphone's arm, stroked `armWidth` wide where that is above 0.
inline void headsetWithArm(cairo_t* cr, const Headset& h, const Curve& arm, double armWidth = 0) {
  headsetBand(cr, h);
  if (armWidth > 0) cairo_set_line_width(cr, armWidth);
  cairo_move_to(cr, arm.from.x, arm.from.y);
  cairo_curve_to(cr, arm.bend1.x, arm.bend1.y, arm.bend2.x, arm.bend2.y, arm.to.x, arm.to.y);
  cairo_stroke(cr);
}

// A rounded rectangle filled with a 0xRRGGBB colour.
inline void fillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r, unsigned colour,
                            double alpha = 1) {
  roundedRect(cr, x, y, w, h, r);
  setHex(cr, colour, alpha);
  cairo_fill(cr);
}

// A small solid triangle in the chip's text grey, pointing up while the panel is open.
inline void chipTriangle(cairo_t* cr, bool up) {
  setHex(cr, 0x161E49);
  if (up) {
    polyline(cr, {{2.5, 8}, {9.5, 8}, {6, 3.5}});
  } else {
    polyline(cr, {{2.5, 4}, {9.5, 4}, {6, 8.5}});
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A star of `points` points round (cx, cy), the first pointing up, as a closed sub-path.
inline void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5) {
  for (int i = 0; i < 2 * points; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -kShapePi / 2 + i * kShapePi / points;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// A five-pointed star filling a square of `size`, filled with a 0xRRGGBB colour.
inline void star(cairo_t* cr, double size, unsigned colour) {
  const double c = size / 2, outer = size / 2;
  starPath(cr, c, c + 0.5, outer, outer * 0.45);
  setHex(cr, colour);
  cairo_fill(cr);
}

// A pencil slanting up to the right in a 20-point box (the path only; the caller strokes it).
inline void pencilPath(cairo_t* cr) {
  polygon(cr, {{4, 16}, {5, 12}, {13, 4}, {16, 7}, {8, 15}});
}

}  // namespace artwork
