// The deposit screens' pictures, drawn at 3x from simple shapes like the rest of the artwork.

#include "TopupArtwork.h"
#include "Shapes.h"

#include <cmath>

namespace artwork {

namespace {

// A small flame: the recommended-channel mark.
void flame(cairo_t* cr) {
  cairo_move_to(cr, 5, 0.5);
  cairo_curve_to(cr, 9.5, 4, 10, 7, 9, 9);
  cairo_curve_to(cr, 8, 11.5, 2, 11.5, 1, 9);
  cairo_curve_to(cr, 0, 6.5, 2, 5, 3, 3.5);
  cairo_curve_to(cr, 3.5, 5, 4, 5.5, 4.6, 5.6);
  cairo_curve_to(cr, 5, 4, 5.3, 2, 5, 0.5);
  cairo_close_path(cr);
  setHex(cr, 0xFF5A1F);
  cairo_fill(cr);
}

void clockFace(cairo_t* cr, double size, unsigned colour, double width) {
  const double c = size / 2;
  pen(cr, colour, width);
  strokeCircle(cr, c, c, c - width);
  polyline(cr, {{c, c * 0.45}, {c, c}, {c * 1.45, c * 1.2}});
  cairo_stroke(cr);
}

// Two opposite arrows: change the channel.
void exchange(cairo_t* cr) {
  pen(cr, 0x4673FB, 1.4);
  polyline(cr, {{2, 6}, {14, 6}, {11, 3}});
  polyline(cr, {{14, 10}, {2, 10}, {5, 13}});
  cairo_stroke(cr);
}

// A sheet with lines and a small clock: the records.
void records(cairo_t* cr) {
  pen(cr, 0x0F171B, 1.5);
  roundedRect(cr, 3, 2, 13, 18, 2);
  cairo_stroke(cr);
  for (double y : {7.0, 11.0}) {
    segment(cr, 6.5, y, 12.5, y);
  }
  cairo_stroke(cr);
  disc(cr, 16, 16, 5, 0xFFFFFF);
  cairo_translate(cr, 11, 11);
  clockFace(cr, 10, 0x0F171B, 1.3);
}

void shield(cairo_t* cr) {
  const double w = 65.5, h = 82;
  cairo_move_to(cr, w / 2, 2);
  cairo_line_to(cr, w - 3, 12);
  cairo_curve_to(cr, w - 3, 45, w - 12, 66, w / 2, h - 2);
  cairo_curve_to(cr, 12, 66, 3, 45, 3, 12);
  cairo_close_path(cr);
  setHex(cr, 0xFFFFFF, 0.9);
  cairo_fill_preserve(cr);
  pen(cr, 0xFFFFFF, 3);
  cairo_stroke(cr);
  pen(cr, 0x2FB36B, 5);
  polyline(cr, {{19, 40}, {29, 51}, {47, 30}});
  cairo_stroke(cr);
}

// Four small diamonds round a centre one, on the exchange's yellow.
void exchangeLogo(cairo_t* cr) {
  fillRoundedRect(cr, 0, 0, 40, 40, 8, 0x1E2026);
  setHex(cr, 0xF3BA2F);
  auto diamond = [cr](double x, double y, double r) {
    polygon(cr, {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}});
    cairo_fill(cr);
  };
  diamond(20, 20, 4);
  diamond(20, 10, 3.5);
  diamond(20, 30, 3.5);
  diamond(10, 20, 3.5);
  diamond(30, 20, 3.5);
}

void playIcon(cairo_t* cr) {
  pen(cr, 0x0F171B, 1.4);
  strokeCircle(cr, 8, 8, 7);
  polygon(cr, {{6.5, 5}, {11, 8}, {6.5, 11}});
  cairo_fill(cr);
}


// A round badge of the card and timeline pictures, with a mark drawn inside in white.
void badge(cairo_t* cr, double size, unsigned colour) {
  disc(cr, size / 2, size / 2, size / 2, colour);
  pen(cr, 0xFFFFFF, size / 10);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void tick(cairo_t* cr, double size) {
  polyline(cr, {{size * 0.28, size * 0.52}, {size * 0.44, size * 0.68}, {size * 0.74, size * 0.36}});
  cairo_stroke(cr);
}

void plus(cairo_t* cr) {
  pen(cr, 0xFFFFFF, 1.6);
  plusSign(cr, 7, 7, 5);
  cairo_stroke(cr);
}

void bin(cairo_t* cr) {
  pen(cr, 0xFFFFFF, 1.3);
  segment(cr, 2, 3.5, 12, 3.5);
  polyline(cr, {{5.5, 3.5}, {5.5, 1.5}, {8.5, 1.5}, {8.5, 3.5}});
  cairo_stroke(cr);
  roundedRect(cr, 3.5, 5, 7, 8, 1);
  cairo_stroke(cr);
}

}  // namespace

bool drawTopupArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_hot", 10, 12, flame);
  ok &= png(dir, "icon_deposit_time", 10, 10, [](cairo_t* cr) { clockFace(cr, 10, 0x00B6FF, 1.1); });
  ok &= png(dir, "icon_exchange_new", 16, 16, exchange);
  ok &= png(dir, "icon_deposit_history", 22, 22, records);
  ok &= png(dir, "draw_safe_shield", 65.5, 82, shield);
  ok &= png(dir, "deposit_binance_logo", 40, 40, exchangeLogo);
  ok &= png(dir, "deposit_binance_video", 16, 16, playIcon);
  ok &= png(dir, "card_icon_add", 14, 14, plus);
  ok &= png(dir, "card_icon_delete", 14, 14, bin);
  ok &= png(dir, "icon_checkbox_normal", 14, 14, [](cairo_t* cr) {
    pen(cr, 0xB3B3B3, 1.2);
    strokeCircle(cr, 7, 7, 6);
  });
  ok &= png(dir, "icon_checkbox_select", 14, 14, [](cairo_t* cr) {
    badge(cr, 14, 0x4673FB);
    tick(cr, 14);
  });
  ok &= png(dir, "audit_step_success", 20, 20, [](cairo_t* cr) {
    badge(cr, 20, 0x4673FB);
    tick(cr, 20);
  });
  ok &= png(dir, "audit_step_progress", 20, 20, [](cairo_t* cr) {
    badge(cr, 20, 0x4673FB);
    polyline(cr, {{10, 5}, {10, 10}, {13.5, 12}});
    cairo_stroke(cr);
  });
  ok &= png(dir, "audit_step_error", 20, 20, [](cairo_t* cr) {
    badge(cr, 20, 0xF04A4A);
    cross(cr, 6.5, 6.5, 13.5, 13.5);
    cairo_stroke(cr);
  });
  return ok;
}

}  // namespace artwork
