#include "LeaderboardArtwork.h"

#include "Shapes.h"

#include <string>

namespace artwork {

namespace {

struct Metal {
  unsigned light, dark;
};
constexpr Metal kGold{0xFFD45C, 0xE8A317}, kSilver{0xE3E8F0, 0x9AA6B8}, kCopper{0xF2B98A, 0xC07A45};

// A medal of the profit ranking: a ribbon behind a metal disc with its place.
void medal(cairo_t* cr, const Metal& m, const char* place) {
  setHex(cr, 0x4D6BFE);
  polygon(cr, {{6, 0}, {10, 0}, {12, 8}, {8, 8}});
  polygon(cr, {{13, 0}, {17, 0}, {15, 8}, {11, 8}});
  cairo_fill(cr);
  disc(cr, 11.5, 14.5, 8.5, m.dark);
  disc(cr, 11.5, 14.5, 6.8, m.light);
  setHex(cr, 0x7A4A00);
  centredText(cr, place, 11.5, 14.5, 8);
}

// A three-pointed crown filling the picture.
void crown(cairo_t* cr, double w, double h, const Metal& m) {
  polygon(cr, {{0.5, h * 0.25}, {w * 0.28, h * 0.55}, {w * 0.5, 0.5}, {w * 0.72, h * 0.55}, {w - 0.5, h * 0.25},
               {w - 1.5, h - 0.5}, {1.5, h - 0.5}});
  setHex(cr, m.light);
  cairo_fill_preserve(cr);
  pen(cr, m.dark, 0.8);
  cairo_stroke(cr);
}

// A place badge: a disc in the podium colour with the number in white.
void badge(cairo_t* cr, double side, unsigned colour, const char* number) {
  disc(cr, side / 2, side / 2, side / 2, colour);
  setHex(cr, 0xFFFFFF);
  centredText(cr, number, side / 2, side / 2, side * 0.62);
}

// The leaderboard's header: a deep blue gradient with soft rings.
void rankBackground(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, w, h, {0.30, 0.42, 1.0}, {0.16, 0.22, 0.66});
  disc(cr, w - 40, 20, 80, 0xFFFFFF, 0.10);
  disc(cr, 30, h + 10, 60, 0xFFFFFF, 0.10);
}

// The new-master popup's logo: a gold trophy between two laurel arcs.
void geniusLogo(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setHex(cr, 0xFFE05D, 0.55);
  cairo_arc(cr, cx, 58, 44, 0.75 * kShapePi, 1.35 * kShapePi);
  cairo_stroke(cr);
  cairo_arc(cr, cx, 58, 44, -0.35 * kShapePi, 0.25 * kShapePi);
  cairo_stroke(cr);
  // Cup, handles, stem and base.
  setHex(cr, 0xF5B400);
  cairo_move_to(cr, cx - 26, 22);
  cairo_line_to(cr, cx + 26, 22);
  cairo_curve_to(cr, cx + 26, 60, cx + 10, 70, cx, 70);
  cairo_curve_to(cr, cx - 10, 70, cx - 26, 60, cx - 26, 22);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 5);
  cairo_arc(cr, cx - 28, 36, 10, 0.5 * kShapePi, 1.5 * kShapePi);
  cairo_stroke(cr);
  cairo_arc(cr, cx + 28, 36, 10, -0.5 * kShapePi, 0.5 * kShapePi);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - 5, 68, 10, 16);
  cairo_fill(cr);
  fillRoundedRect(cr, cx - 22, 84, 44, 10, 3, 0xE8A317);
  cairo_save(cr);
  cairo_translate(cr, cx - 9, 30);
  star(cr, 18, 0xFFF3B0);
  cairo_restore(cr);
  (void)h;
}

}  // namespace

bool drawLeaderboardArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_rank_bg", 375, 108, [](cairo_t* cr) { rankBackground(cr, 375, 108); });
  ok &= png(dir, "icon_rank_triangle_up", 12, 12, [](cairo_t* cr) { chipTriangle(cr, true); });
  ok &= png(dir, "icon_rank_triangle_down", 12, 12, [](cairo_t* cr) { chipTriangle(cr, false); });
  ok &= png(dir, "icon_profit_rank_1", 23, 23, [](cairo_t* cr) { medal(cr, kGold, "1"); });
  ok &= png(dir, "icon_profit_rank_2", 23, 23, [](cairo_t* cr) { medal(cr, kSilver, "2"); });
  ok &= png(dir, "icon_profit_rank_3", 23, 23, [](cairo_t* cr) { medal(cr, kCopper, "3"); });
  ok &= png(dir, "icon_crown_gold", 20.5, 14.5, [](cairo_t* cr) { crown(cr, 20.5, 14.5, kGold); });
  ok &= png(dir, "icon_crown_sliver", 17, 12, [](cairo_t* cr) { crown(cr, 17, 12, kSilver); });
  ok &= png(dir, "icon_crown_copper", 17, 12, [](cairo_t* cr) { crown(cr, 17, 12, kCopper); });
  ok &= png(dir, "icon_rank_1", 13.5, 13.5, [](cairo_t* cr) { badge(cr, 13.5, 0x4688FF, "1"); });
  ok &= png(dir, "icon_rank_2", 11, 11, [](cairo_t* cr) { badge(cr, 11, 0xF79C2B, "2"); });
  ok &= png(dir, "icon_rank_3", 11, 11, [](cairo_t* cr) { badge(cr, 11, 0x199BC0, "3"); });
  ok &= png(dir, "icon_genius_logo", 198, 121, [](cairo_t* cr) { geniusLogo(cr, 198, 121); });
  return ok;
}

}  // namespace artwork
