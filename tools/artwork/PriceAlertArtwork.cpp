// The price-alert screens' pictures, drawn at 3x from simple shapes like the rest of the
// artwork: the plus of the "new alert" button, the round check mark of manage mode (empty and
// chosen), the delete bin of its bar and the banner on top of the fired-alert popup.

#include "PriceAlertArtwork.h"
#include "Shapes.h"

namespace artwork {

namespace {

constexpr double kPi = kShapePi;
constexpr unsigned kInk = 0x0F171B, kGrey = 0x8E9DBC, kBrand = 0xFFE05D, kRise = 0x21B26F, kFall = 0xF04A4A;

void plus(cairo_t* cr) {
  pen(cr, kGrey, 1.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  plusSign(cr, 6, 6, 4);
  cairo_stroke(cr);
}

void checkMark(cairo_t* cr, bool selected) {
  circle(cr, 6, 6, 5.4);
  if (selected) {
    setHex(cr, kBrand);
    cairo_fill(cr);
    pen(cr, kInk, 1.2);
    polyline(cr, {{3.3, 6.2}, {5.2, 8}, {8.8, 4.3}});
    cairo_stroke(cr);
    return;
  }
  pen(cr, 0x999999, 1);
  cairo_stroke(cr);
}

void bin(cairo_t* cr) {
  pen(cr, kInk, 1.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  segment(cr, 2, 3.5, 12, 3.5);
  polyline(cr, {{5, 3.5}, {5.5, 1.8}, {8.5, 1.8}, {9, 3.5}});
  polyline(cr, {{3.2, 3.5}, {4, 12.5}, {10, 12.5}, {10.8, 3.5}});
  segment(cr, 6, 6, 6, 10);
  segment(cr, 8, 6, 8, 10);
  cairo_stroke(cr);
}

// A warm band with a rising line and a ringing bell over it.
void alertBanner(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 248, 131);
  fillLinear(cr, 0, 0, 0, 131, {1, 0.95, 0.78}, {1, 1, 1});
  // Candles along the bottom.
  const double xs[] = {24, 44, 64, 84, 164, 184, 204, 224};
  const double tops[] = {96, 88, 92, 80, 84, 74, 78, 66};
  for (int i = 0; i < 8; ++i) {
    fillRoundedRect(cr, xs[i] - 4, tops[i], 8, 22, 2, i % 3 == 2 ? kFall : kRise, 0.35);
  }
  // The bell.
  disc(cr, 124, 62, 36, kBrand);
  pen(cr, kInk, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 108, 76);
  cairo_line_to(cr, 108, 60);
  cairo_curve_to(cr, 108, 50, 115, 44, 124, 44);
  cairo_curve_to(cr, 133, 44, 140, 50, 140, 60);
  cairo_line_to(cr, 140, 76);
  segment(cr, 103, 76, 145, 76);
  cairo_stroke(cr);
  circle(cr, 124, 82, 4);
  cairo_fill(cr);
  // Rings.
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, 124, 60, 27, -kPi * 0.95, -kPi * 0.75);
  cairo_stroke(cr);
  cairo_arc(cr, 124, 60, 27, -kPi * 0.25, -kPi * 0.05);
  cairo_stroke(cr);
}

}  // namespace

bool drawPriceAlertArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_quotation_add", 12, 12, plus);
  ok &= png(dir, "icon_warning_normal", 12, 12, [](cairo_t* cr) { checkMark(cr, false); });
  ok &= png(dir, "icon_warning_selected", 12, 12, [](cairo_t* cr) { checkMark(cr, true); });
  ok &= png(dir, "icon_warning_delete", 14, 14, bin);
  ok &= png(dir, "icon_warning_alert", 248, 131, alertBanner);
  return ok;
}

}  // namespace artwork
