// The symbol detail blocks' pictures, drawn at 3x from simple shapes like the rest of the
// artwork: the VIP banner's crown badge and corner close, the positions block's fold chevrons,
// the ratio bar's slanted mark, the three range markers, the price-alert bell and the
// switch-symbol mark.

#include "SymbolDetailArtwork.h"
#include "Shapes.h"

namespace artwork {

namespace {

constexpr double kPi = kShapePi;
constexpr unsigned kInk = 0x0F171B, kGold = 0xB8864B, kMain = 0x4479FC;

void vipBadge(cairo_t* cr) {
  disc(cr, 10, 10, 9.5, 0x1C1C1C);
  setHex(cr, 0xECD3BA);
  polygon(cr, {{5, 7}, {7.5, 13.5}, {12.5, 13.5}, {15, 7}, {12, 9.5}, {10, 5.5}, {8, 9.5}});
  cairo_fill(cr);
}

void cornerClose(cairo_t* cr) {
  polyline(cr, {{0, 0}, {17, 0}, {17, 17}});
  cairo_arc_negative(cr, 17, 0, 17, kPi / 2, kPi);
  setHex(cr, kGold, 0.35);
  cairo_fill(cr);
  pen(cr, 0xFFFFFF, 1.2);
  cross(cr, 9, 4, 13, 8);
  cairo_stroke(cr);
}

void chevron(cairo_t* cr, bool up) {
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setHex(cr, kInk);
  const double tip = up ? 7 : 13, base = up ? 13 : 7;
  polyline(cr, {{5, base}, {10, tip}, {15, base}});
  cairo_stroke(cr);
}

void seperator(cairo_t* cr) {
  setHex(cr, 0xFFFFFF);
  polygon(cr, {{8, 0}, {13, 0}, {11, 8}, {6, 8}});
  cairo_fill(cr);
}

void marker(cairo_t* cr, double alpha) {
  setHex(cr, kMain, alpha);
  polygon(cr, {{0.5, 0.5}, {11.5, 0.5}, {6, 8.5}});
  cairo_fill(cr);
}

// The price-alert bell of the navigation bar.
void bell(cairo_t* cr) {
  pen(cr, kInk, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 6, 16);
  cairo_line_to(cr, 6, 10.5);
  cairo_curve_to(cr, 6, 7, 8, 5, 11, 5);
  cairo_curve_to(cr, 14, 5, 16, 7, 16, 10.5);
  cairo_line_to(cr, 16, 16);
  segment(cr, 4, 16, 18, 16);
  cairo_stroke(cr);
  circle(cr, 11, 18.5, 1.6);
  cairo_fill(cr);
  circle(cr, 11, 3.8, 1.1);
  cairo_fill(cr);
}

// The switch-symbol mark beside the code: a small filled triangle pointing down.
void changeMark(cairo_t* cr) {
  setHex(cr, kInk, 0.7);
  polygon(cr, {{3, 5}, {11, 5}, {7, 10}});
  cairo_fill(cr);
}

}  // namespace

bool drawSymbolDetailArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_quotation_vip_spread", 20, 20, vipBadge);
  ok &= png(dir, "icon_quotation_vip_close", 17, 17, cornerClose);
  ok &= png(dir, "icon_quotation_up", 20, 20, [](cairo_t* cr) { chevron(cr, true); });
  ok &= png(dir, "icon_quotation_down", 20, 20, [](cairo_t* cr) { chevron(cr, false); });
  ok &= png(dir, "icon_quotation_seperator", 19, 8, seperator);
  ok &= png(dir, "icon_quotation_location_1", 12, 9, [](cairo_t* cr) { marker(cr, 0.45); });
  ok &= png(dir, "icon_quotation_location_2", 12, 9, [](cairo_t* cr) { marker(cr, 0.7); });
  ok &= png(dir, "icon_quotation_location_3", 12, 9, [](cairo_t* cr) { marker(cr, 1); });
  ok &= png(dir, "icon_quotation_warning", 22, 22, bell);
  ok &= png(dir, "icon_change", 14, 14, changeMark);
  return ok;
}

}  // namespace artwork
