// The chat screen's pictures: the settings and call buttons of its title bar and the icons of its
// long-press sheet, drawn at 3x from simple strokes like the rest of the artwork.

#include "ChatArtwork.h"
#include "Shapes.h"

namespace artwork {

namespace {

constexpr unsigned kInk = 0x1F2329;

void ink(cairo_t* cr, double width = 1.6) {
  pen(cr, kInk, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Three dots in a row.
void moreIcon(cairo_t* cr) {
  setHex(cr, kInk);
  for (double x : {4.0, 10.0, 16.0}) {
    cairo_new_sub_path(cr);
    circle(cr, x, 10, 1.8);
  }
  cairo_fill(cr);
}

// A handset.
void phoneIcon(cairo_t* cr) {
  ink(cr);
  polyline(cr, {{5, 3.5}, {8, 3.5}, {9, 7.5}, {7, 9}});
  cairo_curve_to(cr, 8, 12, 9, 13, 11, 14);
  cairo_line_to(cr, 12.5, 12);
  cairo_line_to(cr, 16.5, 13);
  cairo_line_to(cr, 16.5, 16);
  cairo_curve_to(cr, 10, 17, 4, 11, 5, 3.5);
  cairo_stroke(cr);
}

// Two opening quotation marks.
void quoteIcon(cairo_t* cr) {
  setHex(cr, kInk);
  for (double x : {5.0, 13.0}) {
    cairo_new_sub_path(cr);
    circle(cr, x + 3, 14, 3);
    cairo_fill(cr);
    ink(cr, 2);
    curve(cr, x + 0.2, 14, x, 10, x + 2, 7.5, x + 5, 6.5);
    cairo_stroke(cr);
  }
}

// An arrow leaving to the right.
void forwardIcon(cairo_t* cr) {
  ink(cr);
  polyline(cr, {{14, 5}, {20, 11}, {14, 17}});
  cairo_move_to(cr, 20, 11);
  cairo_line_to(cr, 11, 11);
  cairo_curve_to(cr, 7, 11, 4, 14, 4, 19);
  cairo_stroke(cr);
}

// Two overlapping sheets.
void copyIcon(cairo_t* cr) {
  ink(cr);
  cairo_rectangle(cr, 8.5, 8.5, 11, 12);
  polyline(cr, {{5, 16}, {5, 4}, {15, 4}});
  cairo_stroke(cr);
}

// A pencil over a line.
void editIcon(cairo_t* cr) {
  ink(cr);
  polygon(cr, {{6, 18}, {6.5, 14.5}, {15.5, 5.5}, {18.5, 8.5}, {9.5, 17.5}});
  segment(cr, 13.5, 7.5, 16.5, 10.5);
  segment(cr, 4, 21, 20, 21);
  cairo_stroke(cr);
}

// A bin in the text colour.
void deleteIcon(cairo_t* cr) {
  ink(cr);
  chatBinPath(cr);
  cairo_stroke(cr);
}

}  // namespace

bool drawChatScreenArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_chat_more", 20, 20, moreIcon);
  ok &= png(dir, "icon_chat_phone", 20, 20, phoneIcon);
  ok &= png(dir, "icon_chat_quote_black", 24, 24, quoteIcon);
  ok &= png(dir, "icon_chat_forward", 24, 24, forwardIcon);
  ok &= png(dir, "icon_chat_copy", 24, 24, copyIcon);
  ok &= png(dir, "icon_chat_edit", 24, 24, editIcon);
  ok &= png(dir, "icon_chat_delete_black", 24, 24, deleteIcon);
  return ok;
}

}  // namespace artwork
