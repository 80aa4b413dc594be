// Line pictures in the dark title colour or the brand colour, drawn at 3x like the rest.

#include "SmallIconArtwork.h"
#include "Shapes.h"

#include <cmath>

namespace artwork {

namespace {

constexpr unsigned kInk = 0x0F171B;
constexpr unsigned kGrey = 0x9CA3AF;
constexpr unsigned kBrand = 0xFFE05D;
constexpr unsigned kGreen = 0x029B0D;

// A circular arrow turning clockwise in a box of `s`, its head at the end of the turn.
void refresh(cairo_t* cr, double s, unsigned colour) {
  pen(cr, colour, s * 0.1);
  const double c = s / 2, r = s * 0.3, a0 = -kShapePi * 0.2, a1 = kShapePi * 1.45;
  cairo_arc(cr, c, c, r, a0, a1);
  cairo_stroke(cr);
  const double x = c + r * std::cos(a1), y = c + r * std::sin(a1);
  const double tx = -std::sin(a1), ty = std::cos(a1), nx = std::cos(a1), ny = std::sin(a1);
  polygon(cr, {{x + tx * s * 0.2, y + ty * s * 0.2}, {x + nx * s * 0.15, y + ny * s * 0.15},
               {x - nx * s * 0.15, y - ny * s * 0.15}});
  cairo_fill(cr);
}

void pencil(cairo_t* cr) {
  pen(cr, 0xA9B6D8, 1.4);
  polygon(cr, {{3, 11}, {3.5, 8.5}, {9.5, 2.5}, {11.5, 4.5}, {5.5, 10.5}});
  cairo_stroke(cr);
  segment(cr, 2, 12.5, 12, 12.5);
  cairo_stroke(cr);
}

void share(cairo_t* cr) {
  pen(cr, kInk, 1.8);
  polyline(cr, {{8, 10}, {5, 10}, {5, 20}, {19, 20}, {19, 10}, {16, 10}});
  segment(cr, 12, 15, 12, 3);
  polyline(cr, {{8, 7}, {12, 3}, {16, 7}});
  cairo_stroke(cr);
}

void thumb(cairo_t* cr) {
  disc(cr, 11, 11.6, 9.5, 0x000000, 0.12);
  disc(cr, 11, 11, 9, 0xFFFFFF);
  pen(cr, kBrand, 2);
  strokeCircle(cr, 11, 11, 8);
}

void clock(cairo_t* cr) {
  pen(cr, kGreen, 1.5);
  strokeCircle(cr, 8, 8, 6.3);
  polyline(cr, {{8, 4.5}, {8, 8}, {10.5, 9.5}});
  cairo_stroke(cr);
}

// The brand mark: a rising candle pair on the brand colour.
void logo(cairo_t* cr) {
  fillRoundedRect(cr, 0, 0, 34, 23, 5, kBrand);
  setHex(cr, kInk);
  cairo_rectangle(cr, 9, 9, 5, 9);
  cairo_rectangle(cr, 20, 5, 5, 11);
  cairo_fill(cr);
  pen(cr, kInk, 1.4);
  segment(cr, 11.5, 6, 11.5, 20);
  segment(cr, 22.5, 3, 22.5, 18);
  cairo_stroke(cr);
}

// A rounded badge in the brand's orange for the cash-back note.
void cashBackBadge(cairo_t* cr) {
  roundedRect(cr, 0, 0, 80, 20, 10);
  fillLinear(cr, 0, 0, 80, 0, {1.0, 0.55, 0.0}, {1.0, 0.35, 0.1});
}

// The version popup's header: the brand colour fading into white, with a rocket's trail.
void versionTop(cairo_t* cr) {
  roundedRect(cr, 0, 0, 280, 120, 10);
  fillLinear(cr, 0, 0, 0, 120, {1.0, 0.878, 0.365}, {1.0, 1.0, 1.0});
  disc(cr, 230, 30, 18, 0xFFFFFF, 0.6);
  pen(cr, 0xFFFFFF, 3);
  segment(cr, 170, 90, 216, 44);
  cairo_stroke(cr);
}

}  // namespace

bool drawSmallIconArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_refresh", 20, 20, [](cairo_t* cr) { refresh(cr, 20, kGrey); });
  ok &= png(dir, "capital_icon_refresh", 16, 16, [](cairo_t* cr) { refresh(cr, 16, kInk); });
  ok &= png(dir, "first_deposit_edit", 14, 14, pencil);
  ok &= png(dir, "icon_living_share", 24, 24, share);
  ok &= png(dir, "icon_slider_thumb", 22, 22, thumb);
  ok &= png(dir, "remit_timer_icon", 16, 16, clock);
  ok &= png(dir, "icon_login_logo", 34, 23, logo);
  ok &= png(dir, "first_deposit_cashback_bg", 80, 20, cashBackBadge);
  ok &= png(dir, "version_topBg", 280, 120, versionTop);
  return ok;
}

}  // namespace artwork
