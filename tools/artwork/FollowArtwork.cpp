#include "FollowArtwork.h"

#include "Shapes.h"

namespace artwork {

namespace {

// A small solid triangle in the chip's text grey, pointing up while the panel is open.
void chipTriangle(cairo_t* cr, bool up) {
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

// The profit-ranking popup's header: a warm gradient with two soft rings at the right.
void profitAlertBackground(cairo_t* cr, double w, double h) {
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, w, h);
  cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.62, 0.18);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.93, 0.36, 0.13);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
  cairo_arc(cr, w - 30, 30, 70, 0, 2 * kShapePi);
  cairo_fill(cr);
  cairo_arc(cr, w - 10, h - 10, 45, 0, 2 * kShapePi);
  cairo_fill(cr);
}

// The wave between the Community podium and the feed's title.
void geniusFollowShape(cairo_t* cr, double w, double h) {
  setHex(cr, 0xFFF6D0);
  cairo_move_to(cr, 0, h);
  cairo_curve_to(cr, w * 0.3, 0, w * 0.7, 0, w, h);
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace

bool drawFollowArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_triangle_up", 12, 12, [](cairo_t* cr) { chipTriangle(cr, true); });
  ok &= png(dir, "icon_triangle_down", 12, 12, [](cairo_t* cr) { chipTriangle(cr, false); });
  ok &= png(dir, "icon_rank_profit_alert_bg", 295, 150, [](cairo_t* cr) { profitAlertBackground(cr, 295, 150); });
  ok &= png(dir, "icon_genius_follow_shape", 375, 24, [](cairo_t* cr) { geniusFollowShape(cr, 375, 24); });
  return ok;
}

}  // namespace artwork
