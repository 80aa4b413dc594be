// The live-account opening flow's pictures: the cash-back tag of the bonus banner, the speech
// bubble behind the e-mail tip and the quit alert's background picture. Drawn at 3x from simple
// shapes like the rest of the artwork.

#include "AccountOpeningArtwork.h"
#include "Shapes.h"

namespace artwork {

namespace {

// A banknote with a coin mark: the bonus banner's cash-back tag.
// A cash ticket: notched at both ends, a dollar sign in its middle.
void cashbackTag(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 1.5, 0.5);
  cairo_line_to(cr, 13.5, 0.5);
  cairo_arc(cr, 13.5, 2, 1.5, -kShapePi / 2, 0);
  cairo_arc_negative(cr, 15, 5, 1.6, -kShapePi / 2, kShapePi / 2);
  cairo_arc(cr, 13.5, 8, 1.5, 0, kShapePi / 2);
  cairo_line_to(cr, 1.5, 9.5);
  cairo_arc(cr, 1.5, 8, 1.5, kShapePi / 2, kShapePi);
  cairo_arc_negative(cr, 0, 5, 1.6, kShapePi / 2, -kShapePi / 2);
  cairo_arc(cr, 1.5, 2, 1.5, kShapePi, 3 * kShapePi / 2);
  cairo_close_path(cr);
  setHex(cr, 0x0BB8E0);
  cairo_fill(cr);
  pen(cr, 0xFFFFFF, 1.1);
  cairo_move_to(cr, 9.3, 3.3);
  cairo_curve_to(cr, 8.6, 2.5, 5.7, 2.5, 5.7, 3.9);
  cairo_curve_to(cr, 5.7, 5.2, 9.3, 4.8, 9.3, 6.1);
  cairo_curve_to(cr, 9.3, 7.5, 6.4, 7.5, 5.7, 6.7);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.9);
  segment(cr, 7.5, 1.7, 7.5, 8.3);
  cairo_stroke(cr);
}

// A dark rounded box whose point at the top-left aims at the code row above it.
void emailBubble(cairo_t* cr, double w, double h) {
  fillRoundedRect(cr, 0, 6, w, h - 6, 6, 0x1F2233, 0.86);
  polygon(cr, {{24, 0}, {31, 7}, {17, 7}});
  cairo_fill(cr);
}

// Soft rings in the brand's blues, fading towards the bottom-left.
void quitBackground(cairo_t* cr, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(w, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(g, 0, 0x0B / 255.0, 0xB8 / 255.0, 0xE0 / 255.0, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, 0x0B / 255.0, 0xB8 / 255.0, 0xE0 / 255.0, 0);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, 16);
  strokeCircle(cr, w - 20, 30, 70);
  strokeCircle(cr, w + 10, 40, 110);
  cairo_pattern_destroy(g);
}

}  // namespace

bool drawAccountOpeningArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_cashback", 15, 10, cashbackTag);
  ok &= png(dir, "icon_email_bubble", 335, 60, [](cairo_t* cr) { emailBubble(cr, 335, 60); });
  ok &= png(dir, "icon_open_account_flow_bg", 179, 160, [](cairo_t* cr) { quitBackground(cr, 179, 160); });
  return ok;
}

}  // namespace artwork
