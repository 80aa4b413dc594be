// Faces drawn in a unit box (scaled to the picture), from the chest up: backdrop, shoulders in a
// shirt or jacket, neck, head, ears, hair in one of five cuts, brows, eyes, nose, smile and, for
// some, glasses. Each choice takes its own bits of the seed.
#include "PersonPictures.h"

#include "artwork/Shapes.h"

#include <cmath>

namespace sim {

namespace person {

struct Colour {
  double r, g, b;
};

Colour hex(unsigned v) { return {(v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0}; }

void set(cairo_t* cr, Colour c, double k = 1) { cairo_set_source_rgb(cr, c.r * k, c.g * k, c.b * k); }

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  artwork::circle(cr, 0, 0, 1);
  cairo_restore(cr);
}

constexpr unsigned kBackdrops[] = {0xDCE8FF, 0xFFE6D5, 0xDFF5E8, 0xF3E1FA, 0xFFF1C9, 0xD9F1F6, 0xF9DDE3};
constexpr unsigned kSkins[] = {0xF6D2B8, 0xEDB98A, 0xD39A6A, 0xA86B43, 0x7A4A2C, 0xFFDFC4};
constexpr unsigned kHair[] = {0x2B1B12, 0x4A2E1B, 0x7B4B26, 0xC48A3A, 0x1C1C22, 0x8C8C8C, 0xA33B20};
constexpr unsigned kClothes[] = {0x2F4B7C, 0x3D7BF0, 0x1DB56C, 0xE0584A, 0x6B4FBB, 0x37474F, 0xF2A93B, 0x00897B};

template <typename T, std::size_t N>
const T& pick(const T (&list)[N], std::uint32_t seed, int shift) {
  return list[(seed >> shift) % N];
}

void shoulders(cairo_t* cr, Colour cloth, Colour skin, bool jacket) {
  // Neck, then the body over it.
  set(cr, skin, 0.9);
  cairo_rectangle(cr, 0.42, 0.56, 0.16, 0.2);
  cairo_fill(cr);
  cairo_move_to(cr, 0.08, 1.02);
  cairo_curve_to(cr, 0.1, 0.8, 0.22, 0.72, 0.4, 0.7);
  cairo_line_to(cr, 0.6, 0.7);
  cairo_curve_to(cr, 0.78, 0.72, 0.9, 0.8, 0.92, 1.02);
  cairo_close_path(cr);
  set(cr, cloth);
  cairo_fill(cr);
  // The collar's opening.
  artwork::polygon(cr, {{0.42, 0.7}, {0.5, 0.82}, {0.58, 0.7}});
  set(cr, jacket ? hex(0xFFFFFF) : skin, jacket ? 1 : 0.9);
  cairo_fill(cr);
  if (jacket) {
    cairo_set_line_width(cr, 0.012);
    set(cr, cloth, 0.7);
    artwork::segment(cr, 0.4, 0.71, 0.47, 0.9);
    artwork::segment(cr, 0.6, 0.71, 0.53, 0.9);
    cairo_stroke(cr);
  }
}

void hairBack(cairo_t* cr, int cut, Colour hair) {
  set(cr, hair);
  if (cut == 1) {  // long, falling behind the shoulders
    cairo_move_to(cr, 0.27, 0.4);
    cairo_curve_to(cr, 0.24, 0.6, 0.24, 0.76, 0.3, 0.82);
    cairo_line_to(cr, 0.7, 0.82);
    cairo_curve_to(cr, 0.76, 0.76, 0.76, 0.6, 0.73, 0.4);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (cut == 2) {  // a bun on top
    ellipse(cr, 0.5, 0.14, 0.09, 0.08);
    cairo_fill(cr);
  }
}

void hairFront(cairo_t* cr, int cut, Colour hair) {
  set(cr, hair);
  if (cut == 4) {  // close crop: a thin cap
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.5, 0.4, 0.2, M_PI * 1.05, M_PI * 1.95);
    cairo_curve_to(cr, 0.66, 0.28, 0.34, 0.28, 0.31, 0.37);
    cairo_close_path(cr);
    cairo_fill(cr);
    return;
  }
  cairo_move_to(cr, 0.29, 0.44);
  cairo_curve_to(cr, 0.26, 0.22, 0.42, 0.16, 0.52, 0.17);
  cairo_curve_to(cr, 0.66, 0.17, 0.76, 0.26, 0.71, 0.44);
  if (cut == 3) {  // parted at the side, a sweep over the brow
    cairo_curve_to(cr, 0.66, 0.32, 0.5, 0.3, 0.38, 0.32);
    cairo_curve_to(cr, 0.33, 0.34, 0.31, 0.38, 0.29, 0.44);
  } else {
    cairo_curve_to(cr, 0.66, 0.3, 0.56, 0.27, 0.5, 0.28);
    cairo_curve_to(cr, 0.42, 0.28, 0.33, 0.31, 0.29, 0.44);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

void face(cairo_t* cr, std::uint32_t seed, Colour skin, Colour hair) {
  // Ears, then the head.
  set(cr, skin, 0.93);
  ellipse(cr, 0.3, 0.44, 0.035, 0.05);
  cairo_fill(cr);
  ellipse(cr, 0.7, 0.44, 0.035, 0.05);
  cairo_fill(cr);
  set(cr, skin);
  ellipse(cr, 0.5, 0.42, 0.2, 0.24);
  cairo_fill(cr);
  // Brows, eyes, nose and the smile.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, hair, 0.9);
  cairo_set_line_width(cr, 0.016);
  artwork::segment(cr, 0.38, 0.365, 0.46, 0.36);
  artwork::segment(cr, 0.54, 0.36, 0.62, 0.365);
  cairo_stroke(cr);
  set(cr, hex(0x2A2320));
  ellipse(cr, 0.42, 0.42, 0.017, 0.021);
  cairo_fill(cr);
  ellipse(cr, 0.58, 0.42, 0.017, 0.021);
  cairo_fill(cr);
  set(cr, skin, 0.8);
  cairo_set_line_width(cr, 0.012);
  artwork::polyline(cr, {{0.5, 0.44}, {0.485, 0.5}, {0.505, 0.505}});
  cairo_stroke(cr);
  set(cr, hex(0xB5474B));
  cairo_set_line_width(cr, 0.016);
  const double wide = 0.06 + 0.02 * ((seed >> 20) % 3);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.5, 0.5, wide, 0.25 * M_PI, 0.75 * M_PI);
  cairo_stroke(cr);
  // Cheeks.
  cairo_set_source_rgba(cr, 0.95, 0.45, 0.45, 0.18);
  ellipse(cr, 0.38, 0.5, 0.04, 0.025);
  cairo_fill(cr);
  ellipse(cr, 0.62, 0.5, 0.04, 0.025);
  cairo_fill(cr);
  if ((seed >> 23) % 4 == 0) {  // glasses
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
    cairo_set_line_width(cr, 0.012);
    cairo_new_sub_path(cr);
    artwork::circle(cr, 0.42, 0.42, 0.05);
    cairo_new_sub_path(cr);
    artwork::circle(cr, 0.58, 0.42, 0.05);
    artwork::segment(cr, 0.47, 0.415, 0.53, 0.415);
    cairo_stroke(cr);
  }
}

}  // namespace person

std::uint32_t pictureSeed(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
  // Spread the low bits, which pick the first choices.
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

void drawPerson(cairo_t* cr, double w, double h, std::uint32_t seed, bool backdrop) {
  using namespace person;
  cairo_save(cr);
  if (backdrop) {
    const Colour b = hex(pick(kBackdrops, seed, 0));
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r * 0.88, b.g * 0.88, b.b * 0.9);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  const double side = std::min(w, h);
  cairo_translate(cr, (w - side) / 2, h - side);
  cairo_scale(cr, side, side);
  const Colour skin = hex(pick(kSkins, seed, 3));
  const Colour hair = hex(pick(kHair, seed, 6));
  const Colour cloth = hex(pick(kClothes, seed, 9));
  const int cut = int((seed >> 13) % 5);
  hairBack(cr, cut, hair);
  shoulders(cr, cloth, skin, (seed >> 17) % 2 == 0);
  face(cr, seed, skin, hair);
  hairFront(cr, cut, hair);
  cairo_restore(cr);
}

}  // namespace sim
