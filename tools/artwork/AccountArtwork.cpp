// The account cards' and the trading statistics' pictures: the card backgrounds, the open-live
// strip, the eye, the small account and arrow icons, the statistics logo and clock. Drawn at 3x
// from simple shapes like the rest of the artwork.

#include "AccountArtwork.h"
#include "Shapes.h"

#include <cmath>

namespace artwork {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A rounded card with a diagonal gradient and two soft rings at the right.
void card(cairo_t* cr, double w, double h, unsigned from, unsigned to) {
  roundedRect(cr, 0, 0, w, h, 10);
  fillLinear(cr, 0, 0, w, h, colourOf(from), colourOf(to));
  roundedRect(cr, 0, 0, w, h, 10);
  cairo_clip(cr);
  cairo_set_line_width(cr, 18);
  setHex(cr, 0xFFFFFF, 0.07);
  strokeCircle(cr, w - 30, h * 0.2, h * 0.55);
  strokeCircle(cr, w + 10, h, h * 0.5);
  cairo_reset_clip(cr);
}

void eye(cairo_t* cr, bool closed) {
  pen(cr, 0xFFFFFF, 1.3);
  curve(cr, 1, 7.5, 4, 2.5, 11, 2.5, 14, 7.5);
  if (closed) {
    cairo_stroke(cr);
    for (double x : {3.5, 7.5, 11.5}) {
      segment(cr, x, 9.5, x + (x - 7.5) * 0.2, 11.5);
    }
    curve(cr, 1, 7.5, 4, 11, 11, 11, 14, 7.5);
    cairo_stroke(cr);
    return;
  }
  cairo_curve_to(cr, 11, 12.5, 4, 12.5, 1, 7.5);
  cairo_stroke(cr);
  circle(cr, 7.5, 7.5, 2.2);
  cairo_fill(cr);
}

void chevron(cairo_t* cr, double w, double h, unsigned colour) {
  pen(cr, colour, 1.4);
  polyline(cr, {{w * 0.35, h * 0.2}, {w * 0.7, h * 0.5}, {w * 0.35, h * 0.8}});
  cairo_stroke(cr);
}

}  // namespace

bool drawAccountArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_account_none_bg", 359, 211, [](cairo_t* cr) { card(cr, 359, 211, 0x1F3A8A, 0x3B82F6); });
  ok &= png(dir, "icon_account_bg", 345, 127, [](cairo_t* cr) { card(cr, 345, 127, 0x1E3A8A, 0x2563EB); });
  ok &= png(dir, "icon_account_open_live_bg", 345, 60, [](cairo_t* cr) { card(cr, 345, 60, 0xF59E0B, 0xF97316); });
  ok &= png(dir, "icon_account_eye_open", 15, 15, [](cairo_t* cr) { eye(cr, false); });
  ok &= png(dir, "icon_account_eye_close", 15, 15, [](cairo_t* cr) { eye(cr, true); });
  ok &= png(dir, "icon_account", 20, 20, [](cairo_t* cr) {
    fillRoundedRect(cr, 1.5, 3.5, 17, 13, 2.5, 0x2563EB);
    setHex(cr, 0xFFFFFF);
    cairo_rectangle(cr, 1.5, 7, 17, 2.2);
    cairo_fill(cr);
    cairo_rectangle(cr, 4, 12, 5, 1.6);
    cairo_fill(cr);
  });
  ok &= png(dir, "icon_account_statistics_arrow", 12, 12, [](cairo_t* cr) { chevron(cr, 12, 12, 0x000000); });
  ok &= png(dir, "icon_in_theme", 10, 10, [](cairo_t* cr) { chevron(cr, 10, 10, 0xE0B400); });
  ok &= png(dir, "icon_account_cash_bonus_info", 11, 11, [](cairo_t* cr) {
    pen(cr, 0xFFFFFF, 1);
    strokeCircle(cr, 5.5, 5.5, 4.8);
    cairo_rectangle(cr, 5, 4.5, 1, 3.8);
    cairo_fill(cr);
    circle(cr, 5.5, 3, 0.7);
    cairo_fill(cr);
  });
  ok &= png(dir, "icon_statistics_time", 16, 16, [](cairo_t* cr) {
    pen(cr, 0x6B7280, 1.4);
    strokeCircle(cr, 8, 8, 6.5);
    polyline(cr, {{8, 4}, {8, 8}, {11, 9.5}});
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_statistics_logo", 96, 90, [](cairo_t* cr) {
    disc(cr, 52, 46, 38, 0xFFE05D);
    const double bars[] = {22, 36, 28, 50};
    for (int i = 0; i < 4; ++i) {
      fillRoundedRect(cr, 26 + i * 14, 70 - bars[i], 9, bars[i], 2, i == 3 ? 0x2563EB : 0x93C5FD);
    }
    pen(cr, 0x0F171B, 2.5);
    polyline(cr, {{24, 40}, {44, 30}, {58, 38}, {80, 16}});
    cairo_stroke(cr);
  });
  return ok;
}

}  // namespace artwork
