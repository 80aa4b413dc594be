// The market movers' and analysis feed's pictures, drawn from simple shapes like the rest.

#include "MoversArtwork.h"
#include "Shapes.h"

#include <cmath>

namespace artwork {

namespace {

constexpr unsigned kMoversInk = 0x0F171B, kMoversGrey = 0xB9BEC3, kMoversBrand = 0xFFC400, kMoversBlue = 0x0046F5;

// A bell 16 points square; filled when rung.
void moversBell(cairo_t* cr, bool rung) {
  pen(cr, rung ? kMoversBrand : kMoversGrey, 1.4);
  cairo_move_to(cr, 3, 12);
  cairo_curve_to(cr, 4.5, 10.5, 4.2, 8, 4.5, 6.5);
  cairo_curve_to(cr, 5, 3.8, 6.5, 2.5, 8, 2.5);
  cairo_curve_to(cr, 9.5, 2.5, 11, 3.8, 11.5, 6.5);
  cairo_curve_to(cr, 11.8, 8, 11.5, 10.5, 13, 12);
  cairo_close_path(cr);
  if (rung) cairo_fill_preserve(cr);
  cairo_stroke(cr);
  circle(cr, 8, 13.5, 1.5);
  cairo_fill(cr);
}

void moversInfo(cairo_t* cr) {
  pen(cr, kMoversGrey, 1.1);
  strokeCircle(cr, 6, 6, 5);
  circle(cr, 6, 3.6, 0.75);
  cairo_fill(cr);
  cairo_rectangle(cr, 5.4, 5, 1.2, 4);
  cairo_fill(cr);
}

// A trend arrow, drawn black: the rows tint it with the rise or fall colour.
void moversArrow(cairo_t* cr, bool up) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1.4);
  if (up) {
    segment(cr, 1.5, 8.5, 8.5, 1.5);
    polyline(cr, {{3.5, 1.5}, {8.5, 1.5}, {8.5, 6.5}});
  } else {
    segment(cr, 1.5, 1.5, 8.5, 8.5);
    polyline(cr, {{3.5, 8.5}, {8.5, 8.5}, {8.5, 3.5}});
  }
  cairo_stroke(cr);
}

void moversSubscribe(cairo_t* cr, unsigned colour, bool plus) {
  pen(cr, colour, 1.3);
  strokeCircle(cr, 6, 6, 4.8);
  if (plus) {
    plusSign(cr, 6, 6, 2.5);
  } else {
    polyline(cr, {{3.6, 6.1}, {5.3, 7.8}, {8.5, 4.4}});
  }
  cairo_stroke(cr);
}

void moversThumb(cairo_t* cr, bool liked) {
  pen(cr, liked ? kMoversBlue : kMoversGrey, 1.2);
  cairo_rectangle(cr, 1.5, 6, 2.5, 6);
  polygon(cr, {{5, 12}, {11, 12}, {12.5, 7}, {8.5, 7}, {9, 3}, {7.5, 2.5}, {5, 6.5}});
  if (liked) cairo_fill_preserve(cr);
  cairo_stroke(cr);
}

void moversEye(cairo_t* cr) {
  pen(cr, kMoversGrey, 1.2);
  cairo_move_to(cr, 1, 7);
  cairo_curve_to(cr, 4, 2.5, 10, 2.5, 13, 7);
  cairo_curve_to(cr, 10, 11.5, 4, 11.5, 1, 7);
  cairo_stroke(cr);
  circle(cr, 7, 7, 2);
  cairo_fill(cr);
}

// The subscription popup's illustration: a document with a bell.
void moversIllustration(cairo_t* cr) {
  setHex(cr, kMoversBlue, 0.12);
  cairo_rectangle(cr, 12, 6, 36, 46);
  cairo_fill(cr);
  pen(cr, kMoversBlue, 2);
  for (double y : {16.0, 24.0, 32.0}) {
    segment(cr, 18, y, 40, y);
  }
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 40, 30);
  cairo_scale(cr, 1.6, 1.6);
  moversBell(cr, true);
  cairo_restore(cr);
  (void)kMoversInk;
}

}  // namespace

bool drawMoversArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_calendar_alert", 16, 16, [](cairo_t* cr) { moversBell(cr, false); });
  ok &= png(dir, "icon_calendar_alerted", 16, 16, [](cairo_t* cr) { moversBell(cr, true); });
  ok &= png(dir, "icon_quotation_info", 12, 12, moversInfo);
  ok &= png(dir, "icon_tracking_up", 10, 10, [](cairo_t* cr) { moversArrow(cr, true); });
  ok &= png(dir, "icon_tracking_down", 10, 10, [](cairo_t* cr) { moversArrow(cr, false); });
  ok &= png(dir, "icon_home_subscribe_normal", 12, 12, [](cairo_t* cr) { moversSubscribe(cr, 0x7A8087, false); });
  ok &= png(dir, "icon_home_subscribe_selected", 12, 12, [](cairo_t* cr) { moversSubscribe(cr, kMoversInk, true); });
  ok &= png(dir, "icon_home_like_normal", 14, 14, [](cairo_t* cr) { moversThumb(cr, false); });
  ok &= png(dir, "icon_home_like_selected", 14, 14, [](cairo_t* cr) { moversThumb(cr, true); });
  ok &= png(dir, "icon_home_see_normal", 14, 14, moversEye);
  ok &= png(dir, "icon_analyze_subscribe", 70, 60, moversIllustration);
  return ok;
}

}  // namespace artwork
