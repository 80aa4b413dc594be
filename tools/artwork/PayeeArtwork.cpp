// The payee screens' pictures, drawn at 3x from simple shapes like the rest of the artwork.

#include "PayeeArtwork.h"
#include "Shapes.h"

namespace artwork {

namespace {

// A band in the brand blue fading to the page grey, with two soft rings at the right, so the white
// title over it reads and the white cards below it start on grey.
void headerBand(cairo_t* cr) {
  const double w = 375, h = 200;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0x46 / 255.0, 0x73 / 255.0, 0xFB / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 0.7, 0x6E / 255.0, 0x92 / 255.0, 0xFC / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, 247 / 255.0, 247 / 255.0, 247 / 255.0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  disc(cr, 330, 40, 70, 0xFFFFFF, 0.08);
  disc(cr, 370, 110, 45, 0xFFFFFF, 0.08);
}

// A white eraser tilted to the left over a short base line: clear what was typed.
void clearIcon(cairo_t* cr) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polygon(cr, {{11.5, 3}, {17, 8.5}, {9.5, 16}, {5.5, 16}, {3, 13.5}});
  cairo_stroke(cr);
  segment(cr, 7.5, 7, 13, 12.5);
  cairo_stroke(cr);
  segment(cr, 9.5, 17.5, 17, 17.5);
  cairo_stroke(cr);
}

// A pencil pointing down-left in the pill's dark text colour: edit the details on file.
void editIcon(cairo_t* cr) {
  pen(cr, 0x0F171B, 1.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polygon(cr, {{8.5, 1.5}, {10.5, 3.5}, {4, 10}, {1.5, 10.5}, {2, 8}});
  cairo_stroke(cr);
  segment(cr, 7, 3, 9, 5);
  cairo_stroke(cr);
}

}  // namespace

bool drawPayeeArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "zud_me_header_bg", 375, 200, headerBand);
  ok &= png(dir, "zud_draw_clear_icon_light", 20, 20, clearIcon);
  ok &= png(dir, "draw_edit_icon", 12, 12, editIcon);
  return ok;
}

}  // namespace artwork
