// The identity check's pictures, drawn at 3x from simple shapes like the rest of the artwork.

#include "IdentityArtwork.h"
#include "Shapes.h"

namespace artwork {

namespace {

// A document card: photo square, three text lines.
void identityCard(cairo_t* cr, double x, double y, double w, double h) {
  fillRoundedRect(cr, x, y, w, h, 6, 0xFFFFFF);
  fillRoundedRect(cr, x + w * 0.08, y + h * 0.2, w * 0.28, h * 0.6, 3, 0x93C5FD);
  for (int i = 0; i < 3; ++i) {
    fillRoundedRect(cr, x + w * 0.44, y + h * (0.25 + i * 0.2), w * (i == 2 ? 0.3 : 0.46), h * 0.08, 2, 0xCBD5E1);
  }
}

}  // namespace

bool drawIdentityArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_kyc_success", 286, 159, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 286, 159);
    fillLinear(cr, 0, 0, 0, 159, {0.86, 0.93, 1.0}, {1, 1, 1});
    identityCard(cr, 83, 40, 120, 78);
    disc(cr, 196, 112, 22, 0x22C55E);
    pen(cr, 0xFFFFFF, 4);
    polyline(cr, {{185, 112}, {193, 120}, {207, 104}});
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_open_account_flow_close", 24, 24, [](cairo_t* cr) {
    pen(cr, 0x9B9B9B, 1.6);
    cross(cr, 7, 7, 17, 17);
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_realname_camera", 36, 30, [](cairo_t* cr) {
    fillRoundedRect(cr, 2, 7, 32, 21, 4, 0x9CA3AF);
    roundedRect(cr, 12, 3, 12, 6, 2);
    cairo_fill(cr);
    disc(cr, 18, 17.5, 6.5, 0xF5F5F5);
    disc(cr, 18, 17.5, 4, 0x9CA3AF);
  });
  ok &= png(dir, "icon_realname_triangle_down", 12, 12, [](cairo_t* cr) {
    setHex(cr, 0x6B7280);
    polygon(cr, {{2.5, 4}, {9.5, 4}, {6, 8.5}});
    cairo_fill(cr);
  });
  ok &= png(dir, "icon_realname_notice", 15, 12, [](cairo_t* cr) {
    setHex(cr, 0x507DAE);
    polygon(cr, {{1, 4}, {5, 4}, {10, 1}, {10, 11}, {5, 8}, {1, 8}});
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, 10.5, 6, 3.5, -0.9, 0.9);
    cairo_stroke(cr);
  });
  return ok;
}

}  // namespace artwork
