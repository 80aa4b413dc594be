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
  polygon(cr, {{0, 0}, {w, 0}, {w - 10, h}, {10, h}});
  // Dark enough at both ends for the white trade line drawn across it.
  fillLinear(cr, 0, 0, w, 0, colourOf(0x0779AD), colourOf(0x1A6CE0));
}

void profitClose(cairo_t* cr) {
  pen(cr, 0xFFFFFF, 1.5);
  strokeCircle(cr, 12, 12, 11);
  cairo_set_line_width(cr, 2);
  cross(cr, 8, 8, 16, 16);
  cairo_stroke(cr);
}

void fullScreen(cairo_t* cr, double s) {
  disc(cr, s / 2, s / 2, s / 2, 0x000000, 0.25);
  pen(cr, 0xFFFFFF, 1.6);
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
