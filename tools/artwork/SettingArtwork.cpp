// The MT5 screen's pictures: a rounded logo tile with a rising chart line, the word "MT5" as the
// name picture and the dot that marks the rows which send something; and the application's own
// icon (the brand's yellow tile with its "V"), which the about-us header shows. Drawn at 3x.

#include "SettingArtwork.h"
#include "Shapes.h"

namespace artwork {

namespace {

void mt5Logo(cairo_t* cr) {
  roundedRect(cr, 0, 0, 60, 60, 14);
  fillLinear(cr, 0, 0, 60, 60, colourOf(0x1E3A8A), colourOf(0x3B82F6));
  pen(cr, 0xFFFFFF, 3.5);
  polyline(cr, {{13, 42}, {24, 30}, {33, 36}, {47, 18}});
  cairo_stroke(cr);
  circle(cr, 47, 18, 3.5);
  cairo_fill(cr);
}

void mt5Name(cairo_t* cr) {
  setHex(cr, 0x0F171B);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 18);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "MT5", &e);
  cairo_move_to(cr, (64 - e.width) / 2 - e.x_bearing, (22 - e.height) / 2 - e.y_bearing);
  cairo_show_text(cr, "MT5");
}

void appIcon(cairo_t* cr) {
  setHex(cr, 0xFFD84D);
  cairo_rectangle(cr, 0, 0, 60, 60);
  cairo_fill(cr);
  pen(cr, 0x0F171B, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polyline(cr, {{19, 18}, {30, 43}, {41, 18}});
  cairo_stroke(cr);
}

}  // namespace

bool drawSettingArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "mt5_icon", 60, 60, mt5Logo);
  ok &= png(dir, "mt5_name_icon", 64, 22, mt5Name);
  ok &= png(dir, "AppIcon60x60", 60, 60, appIcon);
  // The rows that send something (a password, a download link): a paper plane.
  ok &= png(dir, "mt5_dot", 12, 12, [](cairo_t* cr) {
    setHex(cr, 0x3B82F6);
    polygon(cr, {{11, 1}, {1, 5.2}, {4.6, 6.6}, {6, 11}});
    cairo_fill(cr);
    pen(cr, 0xFFFFFF, 0.8);
    segment(cr, 4.6, 6.6, 9, 3);
    cairo_stroke(cr);
  });
  return ok;
}

}  // namespace artwork
