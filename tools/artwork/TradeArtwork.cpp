// The Trade tab's pictures: the capital card's background, the question (and the copy sheet's
// grey one), warning, demo and deposit icons, the open-live arrow and the rows' price arrows.
// Drawn at 3x from simple shapes like the rest of the artwork; the arrows are black so that the
// rows can tint them.

#include "TradeArtwork.h"
#include "Shapes.h"

#include <cmath>

namespace artwork {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A deep blue field with soft rings; the card reaches behind the status bar.
void cardBackground(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, w, h, colourOf(0x10204F), colourOf(0x1F4FD1));
  cairo_set_line_width(cr, 26);
  setHex(cr, 0xFFFFFF, 0.06);
  strokeCircle(cr, w - 40, h * 0.3, h * 0.55);
  strokeCircle(cr, w + 20, h * 0.95, h * 0.45);
}

void question(cairo_t* cr, double s, unsigned colour = 0xFFFFFF, double alpha = 0.8) {
  cairo_set_line_width(cr, s * 0.09);
  setHex(cr, colour, alpha);
  strokeCircle(cr, s / 2, s / 2, s * 0.42);
  cairo_arc(cr, s / 2, s * 0.4, s * 0.14, kPi, 2.2 * kPi);
  cairo_line_to(cr, s / 2, s * 0.62);
  cairo_stroke(cr);
  circle(cr, s / 2, s * 0.76, s * 0.05);
  cairo_fill(cr);
}

void warning(cairo_t* cr, double s) {
  setHex(cr, 0xFF9F0A);
  polygon(cr, {{s / 2, s * 0.06}, {s * 0.96, s * 0.9}, {s * 0.04, s * 0.9}});
  cairo_fill(cr);
  pen(cr, 0xFFFFFF, s * 0.1);
  segment(cr, s / 2, s * 0.38, s / 2, s * 0.6);
  cairo_stroke(cr);
  circle(cr, s / 2, s * 0.74, s * 0.05);
  cairo_fill(cr);
}

void demoBadge(cairo_t* cr) {
  disc(cr, 6.5, 6.5, 6, 0x0F171B);
  pen(cr, 0xFFE05D, 1.3);
  cairo_move_to(cr, 4, 3.5);
  cairo_line_to(cr, 4, 9.5);
  cairo_curve_to(cr, 10.5, 9.5, 10.5, 3.5, 4, 3.5);
  cairo_stroke(cr);
}

void deposit(cairo_t* cr) {
  disc(cr, 10, 10, 9, 0x1F4FD1);
  pen(cr, 0xFFFFFF, 1.6);
  segment(cr, 10, 5, 10, 15);
  polyline(cr, {{6.5, 11.5}, {10, 15}, {13.5, 11.5}});
  cairo_stroke(cr);
}

// A chevron pointing right, for the open-live strip and the publish tip.
void chevron(cairo_t* cr, double s) {
  pen(cr, 0x000000, s * 0.12);
  polyline(cr, {{s * 0.38, s * 0.22}, {s * 0.66, s * 0.5}, {s * 0.38, s * 0.78}});
  cairo_stroke(cr);
}

// A solid triangle: up, down or right.
void triangle(cairo_t* cr, double s, int direction) {
  setHex(cr, 0x000000);
  if (direction == 0) {
    polyline(cr, {{s / 2, s * 0.25}, {s * 0.82, s * 0.72}, {s * 0.18, s * 0.72}});
  } else if (direction == 1) {
    polyline(cr, {{s * 0.18, s * 0.28}, {s * 0.82, s * 0.28}, {s / 2, s * 0.75}});
  } else {
    cairo_set_line_width(cr, s * 0.09);
    segment(cr, s * 0.15, s / 2, s * 0.8, s / 2);
    polyline(cr, {{s * 0.58, s * 0.3}, {s * 0.82, s / 2}, {s * 0.58, s * 0.7}});
    setHex(cr, 0x8A9099);
    cairo_stroke(cr);
    return;
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace

bool drawTradeArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_trade_bg", 375, 216, [](cairo_t* cr) { cardBackground(cr, 375, 216); });
  ok &= png(dir, "icon_trade_question", 12, 12, [](cairo_t* cr) { question(cr, 12); });
  // The copy sheet's rules button, on white.
  ok &= png(dir, "icon_genius_question", 14, 14, [](cairo_t* cr) { question(cr, 14, 0x9296B9, 1); });
  ok &= png(dir, "icon_trade_warning", 12, 12, [](cairo_t* cr) { warning(cr, 12); });
  ok &= png(dir, "icon_trade_demo", 13, 13, demoBadge);
  ok &= png(dir, "icon_trade_recharge", 20, 20, deposit);
  ok &= png(dir, "icon_in", 12, 12, [](cairo_t* cr) { chevron(cr, 12); });
  ok &= png(dir, "icon_trade_arrow_up", 12, 12, [](cairo_t* cr) { triangle(cr, 12, 0); });
  ok &= png(dir, "icon_trade_arrow_down", 12, 12, [](cairo_t* cr) { triangle(cr, 12, 1); });
  ok &= png(dir, "icon_trade_arrow_right", 15, 15, [](cairo_t* cr) { triangle(cr, 15, 2); });
  return ok;
}

}  // namespace artwork
