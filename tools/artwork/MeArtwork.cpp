// The Me tab's pictures, drawn at 3x like the rest: line icons in the dark title colour, the VIP
// crown in gold or grey, and the funds arrows.

#include "MeArtwork.h"
#include "Shapes.h"

#include <cmath>

namespace artwork {

namespace {

constexpr unsigned kInk = 0x0F171B;
constexpr unsigned kGold = 0xECC7A0;

void gear(cairo_t* cr) {
  pen(cr, kInk, 1.8);
  gearOutline(cr, 10, 10, 6, 8.6, 5.6, 2.2);
}

void headset(cairo_t* cr) {
  pen(cr, kInk, 1.8);
  headsetWithArm(cr, {{10, 10.5}, 7, 2, 14.4, 10, 3.6, 6, 1.4}, {{16, 16}, {16, 18.5}, {13, 18.8}, {11, 18.8}});
}

void crown(cairo_t* cr, unsigned colour) {
  setHex(cr, colour);
  polygon(cr, {{1, 3.5}, {3.8, 6.5}, {6, 1.5}, {8.2, 6.5}, {11, 3.5}, {10, 10}, {2, 10}});
  cairo_fill(cr);
}

void chevron(cairo_t* cr, unsigned colour, double size, double width) {
  pen(cr, colour, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  polyline(cr, {{size * 0.35, size * 0.2}, {size * 0.65, size * 0.5}, {size * 0.35, size * 0.8}});
  cairo_stroke(cr);
}

// A wallet with an arrow above it, into it (deposit) or out of it (withdrawal).
void wallet(cairo_t* cr, bool in) {
  fillRoundedRect(cr, 2, 10, 22, 14, 3, in ? 0x22C55E : 0x3B82F6);
  disc(cr, 19, 17, 1.8, 0xFFFFFF);
  pen(cr, kInk, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  segment(cr, 13, 1.5, 13, 11);
  const double tip = in ? 11 : 1.5, back = in ? 7.5 : 5;
  polyline(cr, {{9.5, back}, {13, tip}, {16.5, back}});
  cairo_stroke(cr);
}

void coin(cairo_t* cr) {
  disc(cr, 36, 36, 30, 0xFFE05D);
  pen(cr, 0xE0B100, 4);
  strokeCircle(cr, 36, 36, 24);
  centredText(cr, "$", 36, 36, 30);
}

}  // namespace

bool drawMeArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_setting", 20, 20, gear);
  ok &= png(dir, "icon_service_nav", 20, 20, headset);
  ok &= png(dir, "icon_vip_true", 12, 12, [](cairo_t* cr) { crown(cr, kGold); });
  ok &= png(dir, "icon_vip_false", 12, 12, [](cairo_t* cr) { crown(cr, 0x9CA3AF); });
  ok &= png(dir, "icon_vip_arrow", 8, 8, [](cairo_t* cr) { chevron(cr, 0x000000, 8, 1.3); });
  ok &= png(dir, "icon_deposit_arrow", 14, 14, [](cairo_t* cr) { chevron(cr, 0x9CA3AF, 14, 1.6); });
  ok &= png(dir, "funds_deposit", 26, 26, [](cairo_t* cr) { wallet(cr, true); });
  ok &= png(dir, "funds_withdraw", 26, 26, [](cairo_t* cr) { wallet(cr, false); });
  ok &= png(dir, "icon_invite_earn_dollars", 72, 72, coin);
  return ok;
}

}  // namespace artwork
