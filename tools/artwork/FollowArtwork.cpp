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

}  // namespace

bool drawFollowArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_triangle_up", 12, 12, [](cairo_t* cr) { chipTriangle(cr, true); });
  ok &= png(dir, "icon_triangle_down", 12, 12, [](cairo_t* cr) { chipTriangle(cr, false); });
  return ok;
}

}  // namespace artwork
