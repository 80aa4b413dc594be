// Drawn from simple shapes like the rest of the artwork.

#include "TradeGuideArtwork.h"
#include "TradeGuideScreens.h"
#include "Shapes.h"

#include <string>

namespace artwork {

namespace {

// A night-blue field with rings and a rising line behind the slogan.
void unloginBackground(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, 0, h, {0.05, 0.10, 0.28}, {0.11, 0.27, 0.70});
  cairo_set_line_width(cr, 22);
  setHex(cr, 0xFFFFFF, 0.05);
  strokeCircle(cr, w * 0.85, h * 0.25, h * 0.45);
  strokeCircle(cr, w * 0.05, h * 0.9, h * 0.35);
  setHex(cr, 0x4FA3FF, 0.35);
  cairo_set_line_width(cr, 2);
  const double ys[] = {0.78, 0.72, 0.75, 0.62, 0.66, 0.55, 0.58, 0.47, 0.5, 0.4};
  for (int i = 0; i < 10; ++i) {
    if (i == 0) cairo_move_to(cr, 0, h * ys[i]);
    else cairo_line_to(cr, i * w / 9, h * ys[i]);
  }
  cairo_stroke(cr);
}

// The mark and the word together sit in the middle of the picture: the page centres the picture
// on the slogan and the buttons.
void logo(cairo_t* cr) {
  constexpr double kWidth = 162, kMark = 20, kGap = 8, kSize = 19;
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, kSize);
  cairo_text_extents_t word;
  cairo_text_extents(cr, "vuvuz", &word);
  const double left = (kWidth - (kMark + kGap + word.x_advance)) / 2;
  disc(cr, left + 10, 11.5, 9, 0xFFFFFF);
  setHex(cr, 0x1F4FD1);
  polyline(cr, {{left + 5, 8}, {left + 10, 17}, {left + 15, 8}});
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  setHex(cr, 0xFFFFFF);
  sansText(cr, left + kMark + kGap, 18, kSize, true, "vuvuz");
}

void bonusTitle(cairo_t* cr) {
  setHex(cr, 0xE0720B);
  sansText(cr, 0, 16, 16, true, "WELCOME BONUS");
}

void coins(cairo_t* cr) {
  // Kept to the top right: the lower left overlaps the bonus box's texts.
  const double at[][3] = {{118, 58, 22}, {138, 30, 16}, {104, 26, 14}};
  for (const auto& c : at) {
    disc(cr, c[0] + 3, c[1] + 4, c[2], 0xC98A0B);
    disc(cr, c[0], c[1], c[2], 0xFFC83D);
    disc(cr, c[0], c[1], c[2] * 0.7, 0xFFE08A);
    setHex(cr, 0xC98A0B);
    sansText(cr, c[0] - c[2] * 0.25, c[1] + c[2] * 0.3, c[2] * 0.9, true, "$");
  }
}

}  // namespace

bool drawTradeGuideArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_trade_unlogin_bg_1", 375, 420, [](cairo_t* cr) { unloginBackground(cr, 375, 420); });
  ok &= png(dir, "icon_trade_unlogin_logo", 162, 23, logo);
  ok &= png(dir, "icon_trade_unlogin_bg_text", 150, 21, bonusTitle);
  ok &= png(dir, "icon_trade_unlogin_coins", 158, 152, coins);
  return ok && drawTradeGuideScreens(dir);
}

}  // namespace artwork
