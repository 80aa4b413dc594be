// Draws the UI kit's own artwork into the resource folder: the page-state pictures, the loading
// animation, the HUD check mark, the back buttons, the need-help icon, and the small icons of the
// popups, sheets, toast and sort button. Every picture is drawn
// at 3x from simple shapes, so the files can be made again at any time:
//   vuvuz-artwork <resource folder>

#include "GifWriter.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr double kScale = 3;
constexpr double kPi = 3.14159265358979323846;

struct Colour {
  double r, g, b;
};
Colour hex(unsigned v) { return {(v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0}; }

const Colour kInk = hex(0x0F171B);     // titles
const Colour kLine = hex(0xB9BEC3);    // outlines of the pictures
const Colour kFill = hex(0xF1F3F5);    // soft shapes
const Colour kGround = hex(0xE9ECEF);  // shadows
const Colour kBrand = hex(0xFFE05D);   // the main colour
const Colour kWhite = {1, 1, 1};

void set(cairo_t* cr, Colour c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Draws one picture of `w` x `h` points and writes it as "<name>@3x.png".
bool png(const std::string& dir, const std::string& name, double w, double h,
         const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::lround(w * kScale)), int(std::lround(h * kScale)));
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, kScale, kScale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  draw(cr);
  cairo_destroy(cr);
  const std::string path = dir + "/" + name + "@3x.png";
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

// The shadow every page-state picture stands on.
void ground(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  set(cr, kGround);
  cairo_fill(cr);
}

void backdrop(cairo_t* cr) {
  cairo_arc(cr, 61.5, 60, 52, 0, 2 * kPi);
  set(cr, kFill);
  cairo_fill(cr);
  ground(cr, 61.5, 118, 44, 6);
}

// An open, empty tray.
void noData(cairo_t* cr) {
  backdrop(cr);
  cairo_set_line_width(cr, 2.5);
  // The back of the tray and its mouth.
  cairo_move_to(cr, 30, 72);
  cairo_line_to(cr, 42, 44);
  cairo_line_to(cr, 81, 44);
  cairo_line_to(cr, 93, 72);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  set(cr, kLine);
  cairo_stroke(cr);
  // The front, with the dip in its top edge.
  cairo_move_to(cr, 30, 72);
  cairo_line_to(cr, 50, 72);
  cairo_curve_to(cr, 52, 80, 71, 80, 73, 72);
  cairo_line_to(cr, 93, 72);
  cairo_line_to(cr, 93, 100);
  cairo_line_to(cr, 30, 100);
  cairo_close_path(cr);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  set(cr, kLine);
  cairo_stroke(cr);
  // Sparkles of the brand colour.
  set(cr, kBrand);
  cairo_arc(cr, 96, 34, 4, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, 24, 30);
  cairo_line_to(cr, 24, 40);
  cairo_move_to(cr, 19, 35);
  cairo_line_to(cr, 29, 35);
  cairo_stroke(cr);
}

// A cloud with the signal struck through.
void noSignal(cairo_t* cr) {
  backdrop(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, 36, 92);
  cairo_arc(cr, 38, 80, 12, kPi / 2 + 0.2, 3 * kPi / 2);
  cairo_arc(cr, 58, 62, 20, kPi + 0.35, 2 * kPi - 0.25);
  cairo_arc(cr, 84, 80, 12, 3 * kPi / 2 - 0.3, kPi / 2);
  cairo_close_path(cr);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  set(cr, kLine);
  cairo_stroke(cr);
  // Signal arcs.
  cairo_set_line_width(cr, 3);
  for (double r : {6.0, 12.0, 18.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 61, 88, r, kPi + 0.7, 2 * kPi - 0.7);
  }
  set(cr, kLine);
  cairo_stroke(cr);
  cairo_arc(cr, 61, 88, 2.5, 0, 2 * kPi);
  cairo_fill(cr);
  // The stroke through it.
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 44, 58);
  cairo_line_to(cr, 80, 98);
  set(cr, kBrand);
  cairo_stroke(cr);
}

// A speech bubble with nothing said.
void noMessage(cairo_t* cr) {
  backdrop(cr);
  cairo_set_line_width(cr, 2.5);
  roundedRect(cr, 28, 42, 67, 46, 10);
  cairo_move_to(cr, 44, 88);
  cairo_line_to(cr, 40, 100);
  cairo_line_to(cr, 56, 88);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  set(cr, kLine);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, 47 + i * 14.5, 65, 4, 0, 2 * kPi);
    if (i == 1) set(cr, kBrand);
    else set(cr, kLine);
    cairo_fill(cr);
  }
}

// A sheet with a flat chart: no trades yet.
void noTrade(cairo_t* cr) {
  backdrop(cr);
  cairo_set_line_width(cr, 2.5);
  roundedRect(cr, 34, 30, 55, 72, 6);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  set(cr, kLine);
  cairo_stroke(cr);
  // Candles.
  const double xs[] = {46, 58, 70}, tops[] = {54, 46, 58}, bodies[] = {14, 20, 10};
  for (int i = 0; i < 3; ++i) {
    cairo_set_line_width(cr, 1.5);
    set(cr, kLine);
    cairo_move_to(cr, xs[i], tops[i] - 5);
    cairo_line_to(cr, xs[i], tops[i] + bodies[i] + 5);
    cairo_stroke(cr);
    cairo_rectangle(cr, xs[i] - 3.5, tops[i], 7, bodies[i]);
    if (i == 1) set(cr, kBrand);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 2.5);
  set(cr, kLine);
  cairo_move_to(cr, 42, 90);
  cairo_line_to(cr, 81, 90);
  cairo_stroke(cr);
}

// White check mark; the HUD draws it as a template, tinted.
void checkMark(cairo_t* cr) {
  cairo_set_line_width(cr, 3.5);
  set(cr, kWhite);
  cairo_move_to(cr, 7, 19.5);
  cairo_line_to(cr, 15, 27.5);
  cairo_line_to(cr, 30, 10.5);
  cairo_stroke(cr);
}

void backChevron(cairo_t* cr) {
  cairo_set_line_width(cr, 2.2);
  set(cr, kInk);
  cairo_move_to(cr, 15, 5);
  cairo_line_to(cr, 8, 12);
  cairo_line_to(cr, 15, 19);
  cairo_stroke(cr);
}

void backArrow(cairo_t* cr) {
  cairo_set_line_width(cr, 1.6);
  set(cr, kInk);
  cairo_move_to(cr, 11, 6);
  cairo_line_to(cr, 5, 12);
  cairo_line_to(cr, 11, 18);
  cairo_move_to(cr, 5, 12);
  cairo_line_to(cr, 20, 12);
  cairo_stroke(cr);
}

// The two strokes of an X over the square from (lo, lo) to (hi, hi).
void strokeCross(cairo_t* cr, double lo, double hi) {
  cairo_move_to(cr, lo, lo);
  cairo_line_to(cr, hi, hi);
  cairo_move_to(cr, hi, lo);
  cairo_line_to(cr, lo, hi);
  cairo_stroke(cr);
}

// A plain cross: the close button of sheets (the version popup tints it white).
void closeCross(cairo_t* cr) {
  cairo_set_line_width(cr, 1.8);
  set(cr, kInk);
  strokeCross(cr, 6.5, 17.5);
}

// The clear button inside a text field: a grey disc with a white cross.
void clearDisc(cairo_t* cr) {
  cairo_arc(cr, 9, 9, 8, 0, 2 * kPi);
  set(cr, kLine);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.6);
  set(cr, kWhite);
  strokeCross(cr, 6, 12);
}

// The success toast's mark: an ink tick on a brand-coloured disc.
void successDisc(cairo_t* cr) {
  cairo_arc(cr, 11, 11, 11, 0, 2 * kPi);
  set(cr, kBrand);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.2);
  set(cr, kInk);
  cairo_move_to(cr, 6.5, 11.5);
  cairo_line_to(cr, 9.8, 14.8);
  cairo_line_to(cr, 15.8, 8);
  cairo_stroke(cr);
}

// The chosen row of a single-choice sheet, in the main colour like its title.
void choiceTick(cairo_t* cr) {
  cairo_set_line_width(cr, 2);
  set(cr, kBrand);
  cairo_move_to(cr, 2.5, 8.5);
  cairo_line_to(cr, 6.5, 12.5);
  cairo_line_to(cr, 13.5, 4);
  cairo_stroke(cr);
}

// Sort arrows, one up and one down; `lit` 1 or 2 paints that one in the main colour.
void sortArrows(cairo_t* cr, int lit) {
  auto triangle = [cr](double tipY, double baseY, bool on) {
    cairo_move_to(cr, 4, tipY);
    cairo_line_to(cr, 7.5, baseY);
    cairo_line_to(cr, 0.5, baseY);
    cairo_close_path(cr);
    set(cr, on ? kBrand : kLine);
    cairo_fill(cr);
  };
  triangle(1, 5, lit == 1);
  triangle(11, 7, lit == 2);
}

// A headset, drawn in black: the button tints it.
void headset(cairo_t* cr) {
  set(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, 8, 8.5, 5.5, kPi, 2 * kPi);
  cairo_stroke(cr);
  roundedRect(cr, 1.5, 8, 3.5, 5.5, 1.2);
  roundedRect(cr, 11, 8, 3.5, 5.5, 1.2);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 12.75, 13.5);
  cairo_curve_to(cr, 12.75, 15, 11, 15.2, 9, 15.2);
  cairo_stroke(cr);
}

// Eight dots round a ring, the brightest one stepping on each frame. The frames sit on a
// transparent ground; edge pixels are blended towards white, the usual page colour.
bool loadingGif(const std::string& dir) {
  constexpr double kSide = 60;
  constexpr int kDots = 8;
  const int px = int(kSide * kScale);
  artwork::GifAnimation gif;
  gif.width = gif.height = px;
  gif.transparentIndex = 0;
  gif.delayCentiseconds = 12;
  // Index 1..255: white to ink.
  for (int i = 1; i < 256; ++i) {
    const double t = (i - 1) / 254.0;
    auto mix = [t](double c) { return uint8_t(std::lround(255 * (1 - t + t * c))); };
    gif.palette[i] = {mix(kInk.r), mix(kInk.g), mix(kInk.b)};
  }
  for (int f = 0; f < kDots; ++f) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, kScale, kScale);
    for (int d = 0; d < kDots; ++d) {
      const double angle = 2 * kPi * d / kDots - kPi / 2;
      const int age = (f - d + kDots) % kDots;
      cairo_arc(cr, kSide / 2 + 13 * std::cos(angle), kSide / 2 + 13 * std::sin(angle), 3.2 - 0.15 * age, 0,
                2 * kPi);
      set(cr, kInk, 1.0 - 0.1 * age);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<uint8_t> frame(size_t(px) * px, 0);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < px; ++y)
      for (int x = 0; x < px; ++x) {
        const uint32_t v = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x];
        const double a = (v >> 24) / 255.0;
        if (a < 0.1) continue;
        frame[size_t(y) * px + x] = uint8_t(1 + std::lround(254 * a));
      }
    cairo_surface_destroy(s);
    gif.frames.push_back(std::move(frame));
  }
  const std::string path = dir + "/loading.gif";
  if (artwork::writeGif(path, gif)) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;
  ok &= png(dir, "zud_load_nodata", 123, 131, noData);
  ok &= png(dir, "zud_load_nosignal", 123, 131, noSignal);
  ok &= png(dir, "zud_load_message_nodata", 123, 131, noMessage);
  ok &= png(dir, "zud_load_trade_nodata", 123, 131, noTrade);
  ok &= png(dir, "hud_CheckMark", 37, 37, checkMark);
  ok &= png(dir, "icon_back", 24, 24, backChevron);
  ok &= png(dir, "icon_back_line", 24, 24, backArrow);
  ok &= png(dir, "icon_login_service", 16, 16, headset);
  ok &= png(dir, "icon_close", 24, 24, closeCross);
  ok &= png(dir, "icon_chat_textfield_close", 18, 18, clearDisc);
  ok &= png(dir, "icon_checkmark", 22, 22, successDisc);
  ok &= png(dir, "icon_share_checkmark", 16, 16, choiceTick);
  ok &= png(dir, "icon_share_sort", 8, 12, [](cairo_t* cr) { sortArrows(cr, 0); });
  ok &= png(dir, "icon_share_sort_1", 8, 12, [](cairo_t* cr) { sortArrows(cr, 1); });
  ok &= png(dir, "icon_share_sort_2", 8, 12, [](cairo_t* cr) { sortArrows(cr, 2); });
  ok &= loadingGif(dir);
  return ok ? 0 : 1;
}
