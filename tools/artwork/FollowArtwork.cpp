#include "FollowArtwork.h"

#include "Shapes.h"

namespace artwork {

namespace {

// The profit-ranking popup's header: a warm gradient with two soft rings at the right.
void profitAlertBackground(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, w, h, {1.0, 0.62, 0.18}, {0.93, 0.36, 0.13});
  disc(cr, w - 30, 30, 70, 0xFFFFFF, 0.12);
  disc(cr, w - 10, h - 10, 45, 0xFFFFFF, 0.12);
}

// The wave between the Community podium and the feed's title.
void geniusFollowShape(cairo_t* cr, double w, double h) {
  setHex(cr, 0xFFF6D0);
  cairo_move_to(cr, 0, h);
  cairo_curve_to(cr, w * 0.3, 0, w * 0.7, 0, w, h);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The master status plate when the user is not a master now: the highlighted one's shape in grey.
void statusPlate(cairo_t* cr) {
  fillRoundedRect(cr, 0, 0, 25, 15, 2, 0xC4C9D6);
  setHex(cr, 0xFFFFFF);
  centredText(cr, "PRO", 12.5, 7.5, 7.5);
}

// A round badge in the brand blue behind a white line drawing.
void shortcutDisc(cairo_t* cr) {
  disc(cr, 18, 18, 18, 0xEAF0FF);
  pen(cr, 0x4D6BFE, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// The watched masters: a person with a heart.
void focusedIcon(cairo_t* cr) {
  shortcutDisc(cr);
  strokeCircle(cr, 16, 14, 4.5);
  curve(cr, 8, 27, 8, 20, 24, 20, 24, 27);
  cairo_stroke(cr);
  cairo_move_to(cr, 26, 25);
  cairo_curve_to(cr, 20, 21, 22, 16, 26, 19);
  cairo_curve_to(cr, 30, 16, 32, 21, 26, 25);
  cairo_fill(cr);
}

// The copy orders: two overlapping sheets.
void followedIcon(cairo_t* cr) {
  shortcutDisc(cr);
  roundedRect(cr, 10, 9, 12, 15, 2);
  cairo_stroke(cr);
  roundedRect(cr, 14, 13, 12, 15, 2);
  setHex(cr, 0xEAF0FF);
  cairo_fill_preserve(cr);
  setHex(cr, 0x4D6BFE);
  cairo_stroke(cr);
  segment(cr, 17, 19, 23, 19);
  segment(cr, 17, 23, 21, 23);
  cairo_stroke(cr);
}

// The past periods: a clock face.
void historyIcon(cairo_t* cr) {
  shortcutDisc(cr);
  strokeCircle(cr, 18, 18, 9);
  polyline(cr, {{18, 12.5}, {18, 18}, {22, 20.5}});
  cairo_stroke(cr);
}

}  // namespace

bool drawFollowArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_triangle_up", 12, 12, [](cairo_t* cr) { chipTriangle(cr, true); });
  ok &= png(dir, "icon_triangle_down", 12, 12, [](cairo_t* cr) { chipTriangle(cr, false); });
  ok &= png(dir, "icon_rank_profit_alert_bg", 295, 150, [](cairo_t* cr) { profitAlertBackground(cr, 295, 150); });
  ok &= png(dir, "icon_genius_follow_shape", 375, 24, [](cairo_t* cr) { geniusFollowShape(cr, 375, 24); });
  // Masters' profiles and the way to master.
  ok &= png(dir, "icon_genius_status_normal", 25, 15, statusPlate);
  ok &= png(dir, "icon_add_white", 8, 8, [](cairo_t* cr) {
    pen(cr, 0xFFFFFF, 1.4);
    plusSign(cr, 4, 4, 3);
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_genius_focused", 36, 36, focusedIcon);
  ok &= png(dir, "icon_genius_followed", 36, 36, followedIcon);
  ok &= png(dir, "icon_genius_history", 36, 36, historyIcon);
  return ok;
}

}  // namespace artwork
