// The chat rows' pictures: bubbles, voice play and pause marks, the voice waves and their playing
// animation, the read mark, the retry mark, the image browser's buttons and the file icons.

#include "ChatArtwork.h"
#include "GifWriter.h"
#include "Shapes.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>

namespace artwork {

namespace {

constexpr unsigned kBlue = 0x4673FB;
// The own bubble's fill: dark enough that its white text and pale quote lines read on it.
constexpr unsigned kOwnBubble = 0x355DE0;
constexpr unsigned kInk = 0x282724;
constexpr unsigned kGrey = 0x8A9399;
constexpr unsigned kRed = 0xF04A4A;
constexpr unsigned kWhite = 0xFFFFFF;

void bubble(cairo_t* cr, unsigned fill, bool border) {
  roundedRect(cr, 0.5, 0.5, 39, 39, 12);
  setHex(cr, fill);
  cairo_fill_preserve(cr);
  if (border) {
    pen(cr, 0xE3E5EA, 1);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void playMark(cairo_t* cr, unsigned colour) {
  pen(cr, colour, 1.6);
  strokeCircle(cr, 13, 13, 11.5);
  polygon(cr, {{10.5, 8}, {18, 13}, {10.5, 18}});
  cairo_fill(cr);
}

void pauseMark(cairo_t* cr, unsigned colour) {
  pen(cr, colour, 1.6);
  strokeCircle(cr, 13, 13, 11.5);
  roundedRect(cr, 9, 8, 2.8, 10, 1);
  roundedRect(cr, 14.2, 8, 2.8, 10, 1);
  cairo_fill(cr);
}

// Vertical bars of a voice wave across `w` x `h`; `lit` of them full, the rest faint.
void waves(cairo_t* cr, double w, double h, unsigned colour, int lit) {
  const double heights[] = {0.35, 0.7, 1.0, 0.55, 0.85, 0.45, 0.75, 0.3};
  const int bars = 8;
  const double step = w / bars;
  for (int i = 0; i < bars; ++i) {
    const double bh = heights[i] * h;
    fillRoundedRect(cr, i * step + step * 0.25, (h - bh) / 2, step * 0.5, bh, step * 0.25, colour, i < lit ? 1 : 0.35);
  }
}

void readMark(cairo_t* cr) {
  pen(cr, 0x3DBE8B, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  polyline(cr, {{3, 7.5}, {6, 10.5}, {11.5, 4}});
  segment(cr, 8.5, 10.5, 15.5, 4);
  cairo_stroke(cr);
}

void retryMark(cairo_t* cr) {
  disc(cr, 11, 11, 10, kRed);
  fillRoundedRect(cr, 9.8, 5, 2.4, 8, 1.2, kWhite);
  circle(cr, 11, 16, 1.4);
  cairo_fill(cr);
}

void closeMark(cairo_t* cr) {
  pen(cr, kInk, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cross(cr, 6, 6, 18, 18);
  cairo_stroke(cr);
}

void downloadMark(cairo_t* cr) {
  pen(cr, kInk, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  segment(cr, 12, 3.5, 12, 15);
  polyline(cr, {{7, 10.5}, {12, 15.5}, {17, 10.5}});
  polyline(cr, {{4, 15.5}, {4, 20}, {20, 20}, {20, 15.5}});
  cairo_stroke(cr);
}

void shareMark(cairo_t* cr) {
  pen(cr, kInk, 1.6);
  segment(cr, 7, 11, 17, 6);
  segment(cr, 7, 13, 17, 18);
  cairo_stroke(cr);
  for (const auto& [x, y] : {std::pair{6.0, 12.0}, {18.0, 5.5}, {18.0, 18.5}}) {
    circle(cr, x, y, 3);
    cairo_fill(cr);
  }
}

void quoteMark(cairo_t* cr) {
  setHex(cr, kBlue);
  for (const double x : {8.0, 17.0}) {
    circle(cr, x + 2.5, 14, 3.5);
    cairo_fill(cr);
    cairo_move_to(cr, x + 6, 14);
    cairo_curve_to(cr, x + 6, 19, x + 3, 22, x - 0.5, 23);
    cairo_line_to(cr, x, 21.5);
    cairo_curve_to(cr, x + 2, 20, x + 3, 18, x + 2, 16.5);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// A page with a folded corner, a coloured band and its kind's letters.
void fileIcon(cairo_t* cr, unsigned colour, const char* letters) {
  polygon(cr, {{12, 4}, {44, 4}, {56, 16}, {56, 64}, {12, 64}});
  setHex(cr, 0xF4F6FA);
  cairo_fill_preserve(cr);
  pen(cr, colour, 1.5);
  cairo_stroke(cr);
  polyline(cr, {{44, 4}, {44, 16}, {56, 16}});
  cairo_stroke(cr);
  roundedRect(cr, 16, 38, 36, 16, 3);
  cairo_fill(cr);
  setHex(cr, kWhite);
  centredText(cr, letters, 34, 46, 9);
}

// The playing animation: the wave lit bar by bar, 3 frames, one colour on a clear ground.
bool playingAnimation(const std::string& dir, const char* name, unsigned colour) {
  constexpr int kScale = 3, w = 38 * kScale, h = 16 * kScale;
  GifAnimation gif;
  gif.width = w;
  gif.height = h;
  gif.transparentIndex = 0;
  gif.delayCentiseconds = 33;
  gif.palette[1] = {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)};
  gif.palette[2] = {uint8_t((colour >> 16 & 255) / 2 + 64), uint8_t((colour >> 8 & 255) / 2 + 64),
                    uint8_t((colour & 255) / 2 + 64)};
  for (int frame = 1; frame <= 3; ++frame) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, kScale, kScale);
    waves(cr, 38, 16, colour, frame * 8 / 3);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<uint8_t> pixels(size_t(w) * h, 0);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t argb = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x];
        const unsigned a = argb >> 24;
        pixels[size_t(y) * w + x] = a > 200 ? 1 : a > 40 ? 2 : 0;
      }
    gif.frames.push_back(std::move(pixels));
    cairo_surface_destroy(s);
  }
  const std::string path = dir + "/" + name + ".gif";
  if (writeGif(path, gif)) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

bool drawChatMessageArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_chat_bubble_blue", 40, 40, [](cairo_t* cr) { bubble(cr, kOwnBubble, false); });
  ok &= png(dir, "icon_chat_bubble_white", 40, 40, [](cairo_t* cr) { bubble(cr, kWhite, true); });
  ok &= png(dir, "icon_chat_play_white", 26, 26, [](cairo_t* cr) { playMark(cr, kWhite); });
  ok &= png(dir, "icon_chat_play_black", 26, 26, [](cairo_t* cr) { playMark(cr, kInk); });
  ok &= png(dir, "icon_chat_subspend_white", 26, 26, [](cairo_t* cr) { pauseMark(cr, kWhite); });
  ok &= png(dir, "icon_chat_subspend_black", 26, 26, [](cairo_t* cr) { pauseMark(cr, kInk); });
  ok &= png(dir, "icon_chat_audio_white", 38, 16, [](cairo_t* cr) { waves(cr, 38, 16, kWhite, 8); });
  ok &= png(dir, "icon_chat_audio_black", 38, 16, [](cairo_t* cr) { waves(cr, 38, 16, kInk, 8); });
  ok &= png(dir, "icon_chat_quote_audio_white", 38, 12, [](cairo_t* cr) { waves(cr, 38, 12, kWhite, 8); });
  ok &= png(dir, "icon_chat_quote_audio_black", 38, 12, [](cairo_t* cr) { waves(cr, 38, 12, kGrey, 8); });
  ok &= png(dir, "icon_chat_read", 20, 14, readMark);
  ok &= png(dir, "button_retry_comment", 22, 22, retryMark);
  ok &= png(dir, "icon_chat_close", 24, 24, closeMark);
  ok &= png(dir, "icon_chat_download", 24, 24, downloadMark);
  ok &= png(dir, "icon_chat_share", 24, 24, shareMark);
  ok &= png(dir, "icon_chat_quote", 30, 30, quoteMark);
  const struct {
    const char* name;
    unsigned colour;
    const char* letters;
  } files[] = {{"yinpin", 0x8E5CF7, "AUDIO"}, {"shipin", 0xF0883A, "VIDEO"}, {"html", 0x2FA7D9, "HTML"},
               {"pdf", 0xE5484D, "PDF"},     {"word", 0x2F6FE4, "DOC"},     {"excerl", 0x1F9D63, "XLS"},
               {"ppt", 0xE86A2B, "PPT"},     {"zhaopian", 0x18A999, "IMG"}, {"txt", 0x7A8594, "TXT"},
               {"iconfont-wenjian", 0x9AA3AE, "FILE"}};
  for (const auto& f : files)
    ok &= png(dir, f.name, 68, 68, [&f](cairo_t* cr) { fileIcon(cr, f.colour, f.letters); });
  ok &= playingAnimation(dir, "gif_playing_light", kWhite);
  ok &= playingAnimation(dir, "gif_playing_dark", kInk);
  return ok;
}

}  // namespace artwork
