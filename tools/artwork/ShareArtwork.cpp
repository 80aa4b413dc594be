// The share screens' pictures, drawn from simple shapes like the rest.

#include "ShareArtwork.h"
#include "Shapes.h"

namespace artwork {

namespace {

constexpr unsigned kInk = 0x0F171B;

// An arrow down into an open tray: save the picture.
void save(cairo_t* cr) {
  pen(cr, kInk, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  segment(cr, 12, 4, 12, 15);
  polyline(cr, {{7.5, 10.5}, {12, 15}, {16.5, 10.5}});
  polyline(cr, {{5, 15}, {5, 19.5}, {19, 19.5}, {19, 15}});
  cairo_stroke(cr);
}

}  // namespace

bool drawShareArtwork(const std::string& dir, const PngWriter& png) { return png(dir, "icon_share_save", 24, 24, save); }

}  // namespace artwork
