// The position screens' pictures, drawn at 3x from simple shapes like the rest of the artwork: a
// cyan ribbon that hangs from the top of the profit popup's card, a white close disc that stands
// on the dimmed background under it, and the four corner marks of the full-screen button.

#include "PositionArtwork.h"
#include "Shapes.h"

#include <array>
#include <cmath>

namespace artwork {

namespace {

constexpr double kPositionPi = 3.14159265358979323846;

// A band with its lower corners cut in, as a ribbon pinned to the card's top edge.
void profitRibbon(cairo_t* cr, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0x0B / 255.0, 0xB8 / 255.0, 0xE0 / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, 0x1F / 255.0, 0x7B / 255.0, 0xF0 / 255.0);
  polygon(cr, {{0, 0}, {w, 0}, {w - 10, h}, {10, h}});
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void profitClose(cairo_t* cr) {
  cairo_set_line_width(cr, 1.5);
  setHex(cr, 0xFFFFFF);
  circle(cr, 12, 12, 11);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 8, 8);
  cairo_line_to(cr, 16, 16);
  cairo_move_to(cr, 16, 8);
  cairo_line_to(cr, 8, 16);
  cairo_stroke(cr);
}

void fullScreen(cairo_t* cr, double s) {
  circle(cr, s / 2, s / 2, s / 2);
  setHex(cr, 0x000000, 0.25);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.6);
  setHex(cr, 0xFFFFFF);
  const double a = s * 0.28, b = s * 0.72, l = s * 0.16;
  for (const auto& [x, y, dx, dy] : {std::array<double, 4>{a, a, 1, 1}, {b, a, -1, 1}, {a, b, 1, -1}, {b, b, -1, -1}}) {
    polyline(cr, {{x, y + dy * l}, {x, y}, {x + dx * l, y}});
  }
  cairo_stroke(cr);
}

}  // namespace

bool drawPositionArtwork(const std::string& dir, const PositionPngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_trade_profit_background", 156, 25, [](cairo_t* cr) { profitRibbon(cr, 156, 25); });
  ok &= png(dir, "icon_trade_profit_close", 24, 24, profitClose);
  ok &= png(dir, "icon_quotation_fullscreen", 25, 25, [](cairo_t* cr) { fullScreen(cr, 25); });
  return ok;
}

}  // namespace artwork
