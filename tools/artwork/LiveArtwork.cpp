// The live room's pictures: the sender badges of the room chat (host, VIP levels, master), the
// live tag's background, the quiz and watch-reward pictures (gift,
// coin, marks, banner, result, bubble, fold arrows, the quiz button), and the input bar's like,
// keyboard and delete pictures with the five rising hearts, and the live tag's moving bars. Drawn at 3x from simple shapes like
// the rest of the artwork.

#include "GifWriter.h"
#include "LiveArtwork.h"
#include "Shapes.h"

#include <cmath>
#include <string>

namespace artwork {

namespace {

constexpr unsigned kBrand = 0x0057FF;
constexpr unsigned kGold = 0xFFB300;

// A 25 x 15 badge: a rounded plate with a short word.
void plate(cairo_t* cr, unsigned from, unsigned to, const std::string& word) {
  roundedRect(cr, 0, 0, 25, 15, 2);
  fillLinear(cr, 0, 0, 25, 15, colourOf(from), colourOf(to));
  setHex(cr, 0xFFFFFF);
  centredText(cr, word.c_str(), 12.5, 7.5, word.size() > 3 ? 6.5 : 7.5);
}

void gift(cairo_t* cr, double s) {
  cairo_scale(cr, s / 24, s / 24);
  fillRoundedRect(cr, 3, 9, 18, 13, 2, 0xFF5A5F);
  fillRoundedRect(cr, 2, 6, 20, 5, 1.5, 0xFF8A8D);
  setHex(cr, 0xFFD54F);
  cairo_rectangle(cr, 10.5, 6, 3, 16);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.6);
  curve(cr, 12, 6, 8, 1, 4, 4, 8, 6);
  curve(cr, 12, 6, 16, 1, 20, 4, 16, 6);
  cairo_stroke(cr);
}

void coin(cairo_t* cr, double s) {
  cairo_scale(cr, s / 24, s / 24);
  disc(cr, 12, 12, 11, kGold);
  pen(cr, 0xE08E00, 1.5);
  strokeCircle(cr, 12, 12, 8.5);
  setHex(cr, 0xFFFFFF);
  centredText(cr, "$", 12, 12, 11);
}

// A filled circle with a white check or cross.
void mark(cairo_t* cr, double s, unsigned colour, bool check) {
  disc(cr, s / 2, s / 2, s / 2, colour);
  pen(cr, 0xFFFFFF, s / 9);
  if (check) {
    polyline(cr, {{s * 0.28, s * 0.52}, {s * 0.44, s * 0.68}, {s * 0.73, s * 0.36}});
  } else {
    cross(cr, s * 0.33, s * 0.33, s * 0.67, s * 0.67);
  }
  cairo_stroke(cr);
}

void chevron(cairo_t* cr, double s, bool up, unsigned colour) {
  pen(cr, colour, s / 10);
  if (up) {
    polyline(cr, {{s * 0.25, s * 0.6}, {s * 0.5, s * 0.35}, {s * 0.75, s * 0.6}});
  } else {
    polyline(cr, {{s * 0.25, s * 0.4}, {s * 0.5, s * 0.65}, {s * 0.75, s * 0.4}});
  }
  cairo_stroke(cr);
}

// The quiz popup's banner: a blue sky with coins and a gift.
void banner(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 315, 144);
  fillLinear(cr, 0, 0, 0, 144, {0.80, 0.87, 1.0}, {1, 1, 1});
  // The popup's text starts about 95 down: the coins and the gift keep to the band above it.
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 180 + 24 * (i % 3), 14 + 26 * (i / 3));
    coin(cr, 18);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 254, 20);
  gift(cr, 44);
  cairo_restore(cr);
}

}  // namespace

// A heart filling an s x s square.
void heart(cairo_t* cr, double s, unsigned colour) {
  cairo_scale(cr, s / 30, s / 30);
  cairo_move_to(cr, 15, 26);
  cairo_curve_to(cr, 4, 18, 1, 12, 3, 7);
  cairo_curve_to(cr, 5, 2, 12, 2, 15, 8);
  cairo_curve_to(cr, 18, 2, 25, 2, 27, 7);
  cairo_curve_to(cr, 29, 12, 26, 18, 15, 26);
  cairo_close_path(cr);
  setHex(cr, colour);
  cairo_fill(cr);
}

// A round smiling face drawn in outline.
void smiley(cairo_t* cr, double s, unsigned colour) {
  const double c = s / 2, r = s * 0.4;
  pen(cr, colour, s / 14);
  strokeCircle(cr, c, c, r);
  circle(cr, c - r * 0.38, c - r * 0.25, s / 22);
  cairo_fill(cr);
  circle(cr, c + r * 0.38, c - r * 0.25, s / 22);
  cairo_fill(cr);
  cairo_arc(cr, c, c + r * 0.05, r * 0.5, 0.15 * kShapePi, 0.85 * kShapePi);
  cairo_stroke(cr);
}

// The live tag's sound bars: three white bars on black rising and falling in turn, 18 x 18 at 3x.
bool liveBars(const std::string& dir) {
  constexpr int px = 54;
  GifAnimation gif;
  gif.width = gif.height = px;
  gif.palette[0] = {0, 0, 0};
  gif.palette[1] = {255, 255, 255};
  gif.delayCentiseconds = 15;
  const int heights[4][3] = {{12, 30, 20}, {24, 16, 32}, {32, 24, 12}, {18, 34, 26}};
  for (const auto& frame : heights) {
    std::vector<uint8_t> pixels(size_t(px) * px, 0);
    for (int bar = 0; bar < 3; ++bar)
      for (int y = 44 - frame[bar]; y < 44; ++y)
        for (int x = 12 + bar * 12; x < 18 + bar * 12; ++x) pixels[size_t(y) * px + x] = 1;
    gif.frames.push_back(std::move(pixels));
  }
  return writeGif(dir + "/gif_living_white.gif", gif);
}

bool drawLiveArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_living_hoster", 25, 15, [](cairo_t* cr) { plate(cr, 0xFF7A45, 0xFF3D3D, "HOST"); });
  ok &= png(dir, "icon_living_vip", 25, 15, [](cairo_t* cr) { plate(cr, 0x9AA4B2, 0x6E7887, "VIP"); });
  const unsigned levels[][2] = {{0x6FCF97, 0x27AE60}, {0x56CCF2, 0x2D9CDB}, {0xBB6BD9, 0x9B51E0},
                                {0xF2C94C, 0xF2994A}, {0xFF7A45, 0xEB5757}};
  for (int i = 1; i <= 5; ++i) {
    const unsigned from = levels[i - 1][0], to = levels[i - 1][1];
    ok &= png(dir, "icon_living_vip_" + std::to_string(i), 25, 15,
              [from, to, i](cairo_t* cr) { plate(cr, from, to, "V" + std::to_string(i)); });
  }
  ok &= png(dir, "icon_genius_status_highlighted", 25, 15, [](cairo_t* cr) { plate(cr, 0xFFD54F, 0xFFA000, "PRO"); });
  ok &= png(dir, "icon_living_bg", 60, 18, [](cairo_t* cr) {
    fillRoundedRect(cr, 0, 0, 60, 18, 3, 0xFF3D3D);
    setHex(cr, 0xFFFFFF);
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 6 + 3 * i, 11 - 2 * i, 2, 3 + 2 * i);
    cairo_fill(cr);
  });
  ok &= png(dir, "icon_answer_gift", 24, 24, [](cairo_t* cr) { gift(cr, 24); });
  ok &= png(dir, "icon_answer_coin", 24, 24, [](cairo_t* cr) { coin(cr, 24); });
  ok &= png(dir, "icon_answer_selected", 18, 18, [](cairo_t* cr) { mark(cr, 18, kBrand, true); });
  ok &= png(dir, "icon_answer_complete", 18, 18, [](cairo_t* cr) { mark(cr, 18, 0x27AE60, true); });
  ok &= png(dir, "icon_answer_error", 18, 18, [](cairo_t* cr) { mark(cr, 18, 0xEB5757, false); });
  ok &= png(dir, "icon_answer_bg", 315, 144, banner);
  ok &= png(dir, "icon_answer_result", 80, 80, [](cairo_t* cr) {
    disc(cr, 40, 40, 38, 0xEEF2FF);
    cairo_translate(cr, 20, 20);
    mark(cr, 40, kBrand, true);
  });
  ok &= png(dir, "icon_answer_bubble", 9, 5, [](cairo_t* cr) {
    setHex(cr, 0xFF8A00);
    polygon(cr, {{0, 0}, {9, 0}, {4.5, 5}});
    cairo_fill(cr);
  });
  ok &= png(dir, "icon_answer_fold", 20, 20, [](cairo_t* cr) { chevron(cr, 20, true, 0x8A94A6); });
  ok &= png(dir, "icon_answer_unfold", 16, 16, [](cairo_t* cr) { chevron(cr, 16, false, 0x8A94A6); });
  ok &= png(dir, "icon_living_answer", 32, 32, [](cairo_t* cr) {
    disc(cr, 16, 16, 15, kBrand);
    setHex(cr, 0xFFFFFF);
    centredText(cr, "?", 16, 16, 18);
  });
  // The room header's counts: a play mark before the views, a speech bubble before the comments.
  ok &= png(dir, "icon_living_play", 16, 16, [](cairo_t* cr) {
    pen(cr, 0x8A94A6, 1.3);
    strokeCircle(cr, 8, 8, 6.6);
    polygon(cr, {{6.5, 5.2}, {11, 8}, {6.5, 10.8}});
    cairo_fill(cr);
  });
  ok &= png(dir, "icon_living_comment", 16, 16, [](cairo_t* cr) {
    pen(cr, 0x8A94A6, 1.3);
    roundedRect(cr, 1.5, 2, 13, 9.5, 3);
    cairo_stroke(cr);
    polyline(cr, {{4.5, 11.5}, {4.5, 14.5}, {8, 11.5}});
    cairo_stroke(cr);
  });
  ok &= png(dir, "icon_living_like", 32, 32, [](cairo_t* cr) {
    disc(cr, 16, 16, 15, 0xFFEEF0);
    cairo_translate(cr, 6, 7);
    heart(cr, 20, 0xFF4D6A);
  });
  ok &= png(dir, "icon_living_emoji", 28, 28, [](cairo_t* cr) { smiley(cr, 28, 0x8A94A6); });
  ok &= png(dir, "icon_living_emoji_bottom", 15, 15, [](cairo_t* cr) { smiley(cr, 15, 0x4A5468); });
  ok &= png(dir, "icon_living_delete", 43.5, 25, [](cairo_t* cr) {
    // A backspace key: a left-pointing plate with a cross.
    fillRoundedRect(cr, 0, 0, 43.5, 25, 12.5, 0xEEF1F6);
    pen(cr, 0x4A5468, 1.6);
    polygon(cr, {{13, 12.5}, {18, 7}, {31, 7}, {31, 18}, {18, 18}});
    cairo_stroke(cr);
    cross(cr, 21, 9.5, 27, 15.5);
    cairo_stroke(cr);
  });
  const unsigned hearts[] = {0xFF4D6A, 0xFF8A00, 0xFFC83D, 0x2D9CDB, 0x9B51E0};
  for (int i = 1; i <= 5; ++i) {
    const unsigned colour = hearts[i - 1];
    ok &= png(dir, "icon_emitter_" + std::to_string(i), 30, 30, [colour](cairo_t* cr) { heart(cr, 30, colour); });
  }
  ok &= liveBars(dir);
  return ok;
}

}  // namespace artwork
