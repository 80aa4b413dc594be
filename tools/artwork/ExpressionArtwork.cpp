// The custom expressions, drawn at 3x in a 34-point box. Each sticker stands on a white rim with a
// soft shadow, so it reads as a sticker on any bubble colour.

#include "ExpressionArtwork.h"
#include "Shapes.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <tuple>

namespace artwork {
namespace {

constexpr double kC = 17;  // the box's centre
constexpr unsigned kInk = 0x4A2C0A;
constexpr unsigned kYellow = 0xFFCC33;
constexpr unsigned kGreen = 0x1DB56C;
constexpr unsigned kRed = 0xF04A4A;
constexpr unsigned kSkin = 0xFFC95C;

using PathFn = std::function<void(cairo_t*)>;

// The white rim and its shadow around the sticker's outline, then the outline filled in `fill`.
void rimmed(cairo_t* cr, const PathFn& path, unsigned fill) {
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.9);
  path(cr);
  setHex(cr, 0x000000, 0.16);
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  path(cr);
  pen(cr, 0xFFFFFF, 4);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  path(cr);
  setHex(cr, fill);
  cairo_fill(cr);
}

void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kShapePi);
}

void fillCircle(cairo_t* cr, double x, double y, double r, unsigned colour, double alpha = 1) {
  circle(cr, x, y, r);
  setHex(cr, colour, alpha);
  cairo_fill(cr);
}

void line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, unsigned colour) {
  segment(cr, x1, y1, x2, y2);
  pen(cr, colour, width);
  cairo_stroke(cr);
}

void smallHeart(cairo_t* cr, double cx, double cy, double s, unsigned colour) {
  cairo_move_to(cr, cx, cy + s * 0.45);
  cairo_curve_to(cr, cx - s * 0.8, cy - s * 0.05, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.25);
  cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.8, cy - s * 0.05, cx, cy + s * 0.45);
  cairo_close_path(cr);
  setHex(cr, colour);
  cairo_fill(cr);
}

// The round face every face sticker starts from, lit from the top.
void faceBase(cairo_t* cr, unsigned colour = kYellow) {
  rimmed(cr, [](cairo_t* c) { circle(c, kC, kC, 13.5); }, colour);
  cairo_pattern_t* light = cairo_pattern_create_radial(kC - 4, kC - 6, 1, kC, kC, 14);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
  cairo_set_source(cr, light);
  circle(cr, kC, kC, 13.5);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

void dotEyes(cairo_t* cr, double y = 14, double r = 1.9) {
  fillCircle(cr, kC - 5, y, r, kInk);
  fillCircle(cr, kC + 5, y, r, kInk);
}

// Eyes closed in a happy arch.
void archEyes(cairo_t* cr, double y = 14.5) {
  pen(cr, kInk, 1.6);
  for (double x : {kC - 5, kC + 5}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 2.6, kShapePi * 1.1, kShapePi * 1.9);
    cairo_stroke(cr);
  }
}

void smile(cairo_t* cr, double y = 19, double r = 6, double width = 1.7) {
  pen(cr, kInk, width);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kC, y, r, 0.18 * kShapePi, 0.82 * kShapePi);
  cairo_stroke(cr);
}

// A wide open laughing mouth with its tongue.
void openMouth(cairo_t* cr, double y = 19, double r = 7) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, kC, y, r, 0, kShapePi);
  cairo_close_path(cr);
  setHex(cr, 0x7A2E12);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  fillCircle(cr, kC, y + r + 1.5, r * 0.62, 0xFF7A8A);
  cairo_rectangle(cr, kC - r, y, 2 * r, 1.6);
  setHex(cr, 0xFFFFFF);
  cairo_fill(cr);
  cairo_restore(cr);
}

void tear(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y - s);
  cairo_curve_to(cr, x + s * 0.9, y, x + s * 0.8, y + s, x, y + s);
  cairo_curve_to(cr, x - s * 0.8, y + s, x - s * 0.9, y, x, y - s);
  cairo_close_path(cr);
  setHex(cr, 0x4FB3FF);
  cairo_fill(cr);
}

void cheeks(cairo_t* cr) {
  fillCircle(cr, kC - 8.5, 19, 2.2, 0xFF6F6F, 0.45);
  fillCircle(cr, kC + 8.5, 19, 2.2, 0xFF6F6F, 0.45);
}

// Faces ---

void faceSmile(cairo_t* cr) {
  faceBase(cr);
  dotEyes(cr);
  cheeks(cr);
  smile(cr);
}

void faceLaugh(cairo_t* cr) {
  faceBase(cr);
  archEyes(cr, 14);
  openMouth(cr, 18.5);
}

void faceTearsOfJoy(cairo_t* cr) {
  faceBase(cr);
  archEyes(cr, 14);
  openMouth(cr, 19, 6.5);
  tear(cr, kC - 10.5, 18, 2.6);
  tear(cr, kC + 10.5, 18, 2.6);
}

void faceWink(cairo_t* cr) {
  faceBase(cr);
  fillCircle(cr, kC - 5, 14, 1.9, kInk);
  line(cr, kC + 2.5, 14.5, kC + 7.5, 13.5, 1.6, kInk);
  smile(cr);
  curve(cr, kC + 1, 23.5, kC + 2, 27, kC + 5, 27, kC + 5.5, 23);
  setHex(cr, 0xFF7A8A);
  cairo_fill(cr);
}

void faceLove(cairo_t* cr) {
  faceBase(cr);
  smallHeart(cr, kC - 5, 14, 6, 0xF0364A);
  smallHeart(cr, kC + 5, 14, 6, 0xF0364A);
  smile(cr, 19, 5.5);
}

void faceCool(cairo_t* cr) {
  faceBase(cr);
  setHex(cr, 0x1F2329);
  roundedRect(cr, kC - 10, 11, 8.5, 5.5, 2.2);
  roundedRect(cr, kC + 1.5, 11, 8.5, 5.5, 2.2);
  cairo_fill(cr);
  line(cr, kC - 2, 12.3, kC + 2, 12.3, 1.4, 0x1F2329);
  line(cr, kC - 8, 12.2, kC - 5.5, 12.2, 1, 0x8894A0);
  smile(cr, 18.5, 5.5);
}

void faceSurprised(cairo_t* cr) {
  faceBase(cr);
  fillCircle(cr, kC - 5, 13.5, 2.3, kInk);
  fillCircle(cr, kC + 5, 13.5, 2.3, kInk);
  line(cr, kC - 7.5, 9, kC - 3, 8.3, 1.3, kInk);
  line(cr, kC + 3, 8.3, kC + 7.5, 9, 1.3, kInk);
  cairo_save(cr);
  cairo_translate(cr, kC, 22.5);
  cairo_scale(cr, 3, 3.6);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  setHex(cr, 0x7A2E12);
  cairo_fill(cr);
}

void faceSad(cairo_t* cr) {
  faceBase(cr, 0xFFD257);
  dotEyes(cr, 15);
  line(cr, kC - 8, 12, kC - 3, 10, 1.3, kInk);
  line(cr, kC + 3, 10, kC + 8, 12, 1.3, kInk);
  pen(cr, kInk, 1.7);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kC, 27, 6, 1.25 * kShapePi, 1.75 * kShapePi);
  cairo_stroke(cr);
  tear(cr, kC - 7, 20.5, 2.4);
}

void faceAngry(cairo_t* cr) {
  faceBase(cr, 0xFF7043);
  line(cr, kC - 9, 10, kC - 2.5, 13, 1.8, kInk);
  line(cr, kC + 2.5, 13, kC + 9, 10, 1.8, kInk);
  dotEyes(cr, 15.5, 1.7);
  pen(cr, kInk, 1.8);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kC, 28, 6.5, 1.28 * kShapePi, 1.72 * kShapePi);
  cairo_stroke(cr);
}

void faceThinking(cairo_t* cr) {
  faceBase(cr);
  line(cr, kC - 8, 10.5, kC - 3, 10, 1.3, kInk);
  line(cr, kC + 3, 8.5, kC + 8, 10, 1.3, kInk);
  dotEyes(cr, 14);
  line(cr, kC - 3, 22, kC + 5, 21, 1.7, kInk);
  // The hand on the chin.
  roundedRect(cr, kC - 9, 23, 9, 5, 2.5);
  setHex(cr, 0xF5B041);
  cairo_fill_preserve(cr);
  pen(cr, 0xC27C0E, 0.8);
  cairo_stroke(cr);
  line(cr, kC - 1.5, 24.5, kC + 1.5, 18.5, 2.4, 0xF5B041);
}

void faceSweat(cairo_t* cr) {
  faceBase(cr);
  archEyes(cr, 14);
  openMouth(cr, 19.5, 5.5);
  tear(cr, kC + 10, 9, 2.8);
}

void faceSleepy(cairo_t* cr) {
  faceBase(cr, 0xFFD86B);
  pen(cr, kInk, 1.6);
  for (double x : {kC - 5, kC + 5}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, 13.5, 2.6, 0.1 * kShapePi, 0.9 * kShapePi);
    cairo_stroke(cr);
  }
  fillCircle(cr, kC, 22, 2, 0x7A2E12);
  // Two letters z floating up to the right.
  pen(cr, 0x3D7BF0, 1.4);
  for (auto [x, y, s] : {std::tuple{24.5, 8.0, 4.0}, std::tuple{29.0, 3.5, 3.0}}) {
    polyline(cr, {{x, y}, {x + s, y}, {x, y + s}, {x + s, y + s}});
    cairo_stroke(cr);
  }
}

// Gestures ---

// A fist with its thumb up, in a 34-point box; flipped upside down for the thumb down.
void thumbPath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 12, 14);
  cairo_line_to(cr, 15, 5.5);
  cairo_curve_to(cr, 16, 3, 20, 3.5, 19.5, 7);
  cairo_line_to(cr, 18.5, 12.5);
  cairo_line_to(cr, 25.5, 12.5);
  cairo_curve_to(cr, 28.5, 12.5, 28.5, 16.5, 26, 16.8);
  cairo_curve_to(cr, 28.5, 17.5, 28, 21, 25.5, 21);
  cairo_curve_to(cr, 27.5, 22, 27, 25, 24.5, 25);
  cairo_curve_to(cr, 26, 26, 25.5, 29, 23, 29);
  cairo_line_to(cr, 12, 29);
  cairo_close_path(cr);
  roundedRect(cr, 5, 13, 6, 17, 1.5);
}

void thumb(cairo_t* cr, bool up) {
  cairo_save(cr);
  if (!up) {
    cairo_translate(cr, 34, 34);
    cairo_scale(cr, -1, -1);
  }
  rimmed(cr, thumbPath, kSkin);
  pen(cr, 0xC98A0B, 0.9);
  for (double y : {16.8, 21.0, 25.0}) {
    segment(cr, 19, y, 25.5, y);
  }
  cairo_stroke(cr);
  fillRoundedRect(cr, 5, 13, 6, 17, 1.5, up ? 0x3D7BF0 : 0x8A94A6);
  cairo_restore(cr);
}

// An open palm with four fingers and a thumb, centred on (cx, cy), turned by `angle`.
void palmPath(cairo_t* cr, double cx, double cy, double angle, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s, s);
  roundedRect(cr, -6, -2, 12, 11, 4.5);
  const double fingers[4][2] = {{-5, 9}, {-1.8, 11}, {1.5, 10.5}, {4.6, 8.5}};
  for (const auto& f : fingers) roundedRect(cr, f[0] - 1.5, -f[1], 3, f[1] + 2, 1.5);
  cairo_save(cr);
  cairo_translate(cr, -5, 3);
  cairo_rotate(cr, -0.9);
  roundedRect(cr, -1.6, -7.5, 3.2, 8.5, 1.6);
  cairo_restore(cr);
  cairo_restore(cr);
}

void highFive(cairo_t* cr) {
  rimmed(cr, [](cairo_t* c) { palmPath(c, 17, 19, 0.12, 1.15); }, kSkin);
  pen(cr, 0xF5A623, 1.4);
  for (int i = 0; i < 3; ++i) {
    const double a = -0.5 + 0.45 * i;
    segment(cr, 28 + 2 * std::cos(a), 8 + 4 * i, 31.5 + 2 * std::cos(a), 7 + 4 * i);
  }
  cairo_stroke(cr);
}

void clap(cairo_t* cr) {
  rimmed(cr, [](cairo_t* c) { palmPath(c, 14, 20, -0.35, 0.95); }, 0xF5B041);
  rimmed(cr, [](cairo_t* c) { palmPath(c, 20, 19, 0.3, 0.95); }, kSkin);
  pen(cr, 0xF5A623, 1.4);
  line(cr, 7, 6, 9, 9, 1.4, 0xF5A623);
  line(cr, 17, 2.5, 17, 6, 1.4, 0xF5A623);
  line(cr, 27, 6, 25, 9, 1.4, 0xF5A623);
}

// Market symbols ---

// The market's arrow on its badge at the lower right: up on green, down on red.
void marketBadge(cairo_t* cr, bool up) {
  fillCircle(cr, 28, 27, 5, up ? kGreen : kRed);
  cairo_save(cr);
  if (!up) {
    cairo_translate(cr, 0, 54);
    cairo_scale(cr, 1, -1);
  }
  setHex(cr, 0xFFFFFF);
  polygon(cr, {{28, 23.8}, {31, 27.5}, {25, 27.5}});
  cairo_fill(cr);
  cairo_rectangle(cr, 27, 27, 2, 2.8);
  cairo_fill(cr);
  cairo_restore(cr);
}

void bull(cairo_t* cr) {
  const PathFn head = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 3, 6);
    cairo_curve_to(c, 4, 12, 8, 14, 11, 13);
    cairo_line_to(c, 23, 13);
    cairo_curve_to(c, 26, 14, 30, 12, 31, 6);
    cairo_curve_to(c, 31, 13, 28, 17, 25, 17);
    cairo_curve_to(c, 26, 24, 23, 30, 17, 30);
    cairo_curve_to(c, 11, 30, 8, 24, 9, 17);
    cairo_curve_to(c, 6, 17, 3, 13, 3, 6);
    cairo_close_path(c);
  };
  rimmed(cr, head, 0x9C5B2E);
  // The horns' pale tips and the muzzle.
  cairo_move_to(cr, 3, 6);
  cairo_curve_to(cr, 3.5, 10, 6, 12, 8, 12.5);
  cairo_line_to(cr, 7, 10);
  cairo_close_path(cr);
  cairo_move_to(cr, 31, 6);
  cairo_curve_to(cr, 30.5, 10, 28, 12, 26, 12.5);
  cairo_line_to(cr, 27, 10);
  cairo_close_path(cr);
  setHex(cr, 0xF3E3C3);
  cairo_fill(cr);
  fillRoundedRect(cr, 11.5, 22, 11, 7, 3.5, 0xE7A77A);
  fillCircle(cr, 14.5, 25.5, 1, kInk);
  fillCircle(cr, 19.5, 25.5, 1, kInk);
  fillCircle(cr, 13, 18, 1.4, kInk);
  fillCircle(cr, 21, 18, 1.4, kInk);
  marketBadge(cr, true);
}

void bear(cairo_t* cr) {
  const PathFn head = [](cairo_t* c) {
    circle(c, 8.5, 8.5, 4.5);
    circle(c, 25.5, 8.5, 4.5);
    circle(c, 17, 18, 12);
  };
  rimmed(cr, head, 0x8D6E63);
  fillCircle(cr, 8.5, 8.5, 2.3, 0xD7B9A8);
  fillCircle(cr, 25.5, 8.5, 2.3, 0xD7B9A8);
  cairo_save(cr);
  cairo_translate(cr, 17, 22.5);
  cairo_scale(cr, 6, 4.5);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  setHex(cr, 0xD7B9A8);
  cairo_fill(cr);
  fillCircle(cr, 17, 20.8, 1.7, kInk);
  fillCircle(cr, 12.5, 15.5, 1.5, kInk);
  fillCircle(cr, 21.5, 15.5, 1.5, kInk);
  marketBadge(cr, false);
}

void rocket(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 17, 17);
  cairo_rotate(cr, kShapePi / 4);
  const PathFn body = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 0, -14);
    cairo_curve_to(c, 6, -9, 6, 2, 4.5, 7);
    cairo_line_to(c, -4.5, 7);
    cairo_curve_to(c, -6, 2, -6, -9, 0, -14);
    cairo_close_path(c);
    polygon(c, {{-4.5, 0}, {-9, 8}, {-4, 7}});
    polygon(c, {{4.5, 0}, {9, 8}, {4, 7}});
  };
  // The flame first, so the rim of the body lies over it.
  cairo_move_to(cr, -3.5, 7.5);
  cairo_curve_to(cr, -3, 12, 0, 16, 0, 16);
  cairo_curve_to(cr, 0, 16, 3, 12, 3.5, 7.5);
  cairo_close_path(cr);
  setHex(cr, 0xFF8A00);
  cairo_fill(cr);
  rimmed(cr, body, 0xECEFF3);
  cairo_move_to(cr, 0, -14);
  cairo_curve_to(cr, 3, -11.5, 4.3, -9, 4.8, -7);
  cairo_line_to(cr, -4.8, -7);
  cairo_curve_to(cr, -4.3, -9, -3, -11.5, 0, -14);
  cairo_close_path(cr);
  setHex(cr, kRed);
  cairo_fill(cr);
  polygon(cr, {{-4.5, 0}, {-9, 8}, {-4, 7}});
  polygon(cr, {{4.5, 0}, {9, 8}, {4, 7}});
  cairo_fill(cr);
  fillCircle(cr, 0, -2.5, 2.6, 0x3D7BF0);
  circle(cr, 0, -2.5, 2.6);
  pen(cr, 0xFFFFFF, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A card with a rising or falling line of candles and its arrow.
void chart(cairo_t* cr, bool up) {
  rimmed(cr, [](cairo_t* c) { roundedRect(c, 4, 5, 26, 24, 4); }, 0xFFFFFF);
  roundedRect(cr, 4, 5, 26, 24, 4);
  pen(cr, 0xDDE2E8, 0.8);
  cairo_stroke(cr);
  const unsigned colour = up ? kGreen : kRed;
  const double tops[4] = {up ? 19.0 : 10.0, up ? 16.0 : 13.0, up ? 13.0 : 16.0, up ? 10.0 : 19.0};
  for (int i = 0; i < 4; ++i) {
    const double x = 8 + i * 5.5;
    line(cr, x + 1.25, tops[i] - 2, x + 1.25, tops[i] + 7, 0.8, colour);
    cairo_rectangle(cr, x, tops[i], 2.5, 5);
    setHex(cr, colour);
    cairo_fill(cr);
  }
  pen(cr, colour, 2);
  if (up) {
    segment(cr, 7, 25, 27, 8);
    cairo_stroke(cr);
    polyline(cr, {{29.5, 6}, {22.5, 7.5}, {28, 13}});
  } else {
    segment(cr, 7, 9, 27, 26);
    cairo_stroke(cr);
    polyline(cr, {{29.5, 28}, {22.5, 26.5}, {28, 21}});
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A dollar sign drawn from strokes, centred on (cx, cy), `h` high.
void dollar(cairo_t* cr, double cx, double cy, double h, unsigned colour) {
  pen(cr, colour, h * 0.16);
  const double w = h * 0.3;
  cairo_move_to(cr, cx + w, cy - h * 0.3);
  cairo_curve_to(cr, cx + w * 0.6, cy - h * 0.42, cx - w, cy - h * 0.45, cx - w, cy - h * 0.18);
  cairo_curve_to(cr, cx - w, cy + h * 0.02, cx + w, cy - h * 0.02, cx + w, cy + h * 0.18);
  cairo_curve_to(cr, cx + w, cy + h * 0.45, cx - w * 0.6, cy + h * 0.42, cx - w, cy + h * 0.3);
  cairo_stroke(cr);
  line(cr, cx, cy - h * 0.5, cx, cy + h * 0.5, h * 0.12, colour);
}

void moneyBag(cairo_t* cr) {
  const PathFn bag = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 12, 4);
    cairo_line_to(c, 22, 4);
    cairo_line_to(c, 19.5, 10);
    cairo_curve_to(c, 28, 13, 31, 20, 29, 25);
    cairo_curve_to(c, 28, 29, 24, 30, 17, 30);
    cairo_curve_to(c, 10, 30, 6, 29, 5, 25);
    cairo_curve_to(c, 3, 20, 6, 13, 14.5, 10);
    cairo_close_path(c);
  };
  rimmed(cr, bag, 0xE0A526);
  line(cr, 13.5, 10.5, 20.5, 10.5, 1.8, 0x9A6A0C);
  dollar(cr, 17, 21, 11, 0xFFFFFF);
}

void goldBars(cairo_t* cr) {
  const PathFn bars = [](cairo_t* c) {
    auto bar = [c](double x, double y) {
      polygon(c, {{x + 2.5, y}, {x + 11.5, y}, {x + 14, y + 7}, {x, y + 7}});
    };
    bar(3, 22);
    bar(17, 22);
    bar(10, 14);
  };
  rimmed(cr, bars, 0xF2B705);
  auto shine = [cr](double x, double y) {
    polygon(cr, {{x + 2.5, y}, {x + 11.5, y}, {x + 12.3, y + 2.3}, {x + 1.7, y + 2.3}});
    setHex(cr, 0xFFE082);
    cairo_fill(cr);
  };
  shine(3, 22);
  shine(17, 22);
  shine(10, 14);
  // A sparkle over the stack.
  setHex(cr, 0xFFFFFF);
  polygon(cr, {{27, 5}, {28, 9}, {32, 10}, {28, 11}, {27, 15}, {26, 11}, {22, 10}, {26, 9}});
  cairo_fill_preserve(cr);
  pen(cr, 0xF2B705, 0.8);
  cairo_stroke(cr);
}

void coins(cairo_t* cr) {
  const PathFn stack = [](cairo_t* c) {
    roundedRect(c, 4, 17, 15, 13, 3);
    circle(c, 22, 15, 9);
  };
  rimmed(cr, stack, 0xF2B705);
  for (double y : {20.5, 24.0, 27.5}) line(cr, 5, y, 18, y, 0.9, 0xB07C04);
  fillCircle(cr, 22, 15, 6.8, 0xFFD54F);
  dollar(cr, 22, 15, 9, 0xB07C04);
}

void fire(cairo_t* cr) {
  const PathFn flame = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 17, 3);
    cairo_curve_to(c, 19, 9, 27, 12, 27, 21);
    cairo_curve_to(c, 27, 27, 22.5, 31, 17, 31);
    cairo_curve_to(c, 11.5, 31, 7, 27, 7, 21);
    cairo_curve_to(c, 7, 16, 10, 13, 12, 10);
    cairo_curve_to(c, 12.5, 13, 13.5, 15, 15, 15);
    cairo_curve_to(c, 14, 11, 15, 6, 17, 3);
    cairo_close_path(c);
  };
  rimmed(cr, flame, 0xFF5722);
  cairo_move_to(cr, 17, 14);
  cairo_curve_to(cr, 18.5, 18, 23, 20, 23, 24.5);
  cairo_curve_to(cr, 23, 28, 20.5, 30, 17, 30);
  cairo_curve_to(cr, 13.5, 30, 11, 28, 11, 24.5);
  cairo_curve_to(cr, 11, 21, 14.5, 19, 17, 14);
  cairo_close_path(cr);
  setHex(cr, 0xFFC107);
  cairo_fill(cr);
}

void diamond(cairo_t* cr) {
  const PathFn gem = [](cairo_t* c) {
    polygon(c, {{9, 7}, {25, 7}, {31, 14}, {17, 30}, {3, 14}});
  };
  rimmed(cr, gem, 0x4FC3F7);
  segment(cr, 3, 14, 31, 14);
  polyline(cr, {{9, 7}, {12.5, 14}, {17, 7}, {21.5, 14}, {25, 7}});
  polyline(cr, {{12.5, 14}, {17, 30}, {21.5, 14}});
  pen(cr, 0x0288D1, 1);
  cairo_stroke(cr);
  polygon(cr, {{9, 7}, {17, 7}, {12.5, 14}, {3, 14}});
  setHex(cr, 0xFFFFFF, 0.55);
  cairo_fill(cr);
}

void target(cairo_t* cr) {
  rimmed(cr, [](cairo_t* c) { circle(c, 16, 18, 13); }, 0xFFFFFF);
  fillCircle(cr, 16, 18, 13, kRed);
  fillCircle(cr, 16, 18, 9.5, 0xFFFFFF);
  fillCircle(cr, 16, 18, 6, kRed);
  fillCircle(cr, 16, 18, 2.6, 0xFFFFFF);
  // The dart in the centre.
  line(cr, 16.5, 17.5, 28, 6, 1.8, 0x37474F);
  setHex(cr, 0x3D7BF0);
  polygon(cr, {{28, 6}, {27, 1.5}, {29.5, 4}, {32.5, 5}, {30, 7.5}});
  cairo_fill(cr);
}

}  // namespace

bool drawExpressionArtwork(const std::string& dir, const PngWriter& png) {
  const std::function<void(cairo_t*)> stickers[] = {
      faceSmile, faceLaugh, faceTearsOfJoy, faceWink, faceLove, faceCool, faceSurprised, faceSad, faceAngry,
      faceThinking, faceSweat, faceSleepy,
      [](cairo_t* cr) { thumb(cr, true); }, [](cairo_t* cr) { thumb(cr, false); }, highFive, clap,
      bull, bear, rocket, [](cairo_t* cr) { chart(cr, true); }, [](cairo_t* cr) { chart(cr, false); },
      moneyBag, goldBars, coins, fire, diamond, target};
  static_assert(std::size(stickers) == 27);
  bool ok = true;
  for (std::size_t n = 0; n < std::size(stickers); ++n)
    ok &= png(dir, "icon_expression_custom_" + std::to_string(n), 34, 34, stickers[n]);
  return ok;
}

}  // namespace artwork
