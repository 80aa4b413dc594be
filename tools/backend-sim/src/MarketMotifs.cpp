#include "MarketMotifs.h"

#include "PictureText.h"
#include "artwork/Shapes.h"

#include <algorithm>
#include <cmath>

namespace sim::pictures {

using artwork::roundedRect;

void candles(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed, double trend, double alpha,
             unsigned up, unsigned down) {
  const int n = 18;
  double price = 0.5;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double move = ((seed >> 16) % 100 / 100.0 - 0.5) * 0.3 + trend / n;
    const double open = price, close = std::clamp(price + move, 0.08, 0.92);
    price = close;
    const double hi = std::max(open, close) + 0.05, lo = std::min(open, close) - 0.05;
    const double cx = x + w * (i + 0.5) / n, bw = w / n * 0.55;
    rgb(cr, close >= open ? up : down, alpha);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.14));
    artwork::segment(cr, cx, y + h * (1 - hi), cx, y + h * (1 - lo));
    cairo_stroke(cr);
    const double top = y + h * (1 - std::max(open, close)), bottom = y + h * (1 - std::min(open, close));
    cairo_rectangle(cr, cx - bw / 2, top, bw, std::max(2.0, bottom - top));
    cairo_fill(cr);
  }
}

namespace {

constexpr int kWalkSteps = 48;

// The walk's points, kWalkSteps + 1 of them.
void walk(std::uint32_t seed, double trend, double (&points)[kWalkSteps + 1]) {
  double price = 0.5 - trend * 0.3;
  for (int i = 0; i <= kWalkSteps; ++i) {
    points[i] = price;
    seed = seed * 1664525u + 1013904223u;
    const double move = ((seed >> 16) % 1000 / 1000.0 - 0.5) * 0.09 + trend * 0.6 / kWalkSteps;
    price = std::clamp(price + move, 0.1, 0.9);
  }
}

}  // namespace

double walkAt(std::uint32_t seed, double trend, double at) {
  double points[kWalkSteps + 1];
  walk(seed, trend, points);
  const double step = std::clamp(at, 0.0, 1.0) * kWalkSteps;
  const int i = std::min(kWalkSteps - 1, int(step));
  return points[i] + (points[i + 1] - points[i]) * (step - i);
}

void priceLine(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed, double trend, double upTo,
               unsigned colour) {
  double points[kWalkSteps + 1];
  walk(seed, trend, points);
  upTo = std::clamp(upTo, 0.0, 1.0);
  const double last = upTo * kWalkSteps;
  auto at = [&](double step) {
    return artwork::Point{x + w * step / kWalkSteps, y + h * (1 - walkAt(seed, trend, step / kWalkSteps))};
  };
  cairo_move_to(cr, x, y + h * (1 - points[0]));
  for (int i = 1; i <= int(last); ++i) cairo_line_to(cr, at(i).x, at(i).y);
  const auto head = at(last);
  cairo_line_to(cr, head.x, head.y);
  // The area under the line, then the line over it.
  cairo_path_t* line = cairo_copy_path(cr);
  cairo_line_to(cr, head.x, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  rgb(cr, colour, 0.18);
  cairo_fill(cr);
  cairo_append_path(cr, line);
  cairo_path_destroy(line);
  rgb(cr, colour);
  cairo_set_line_width(cr, std::max(1.5, h * 0.02));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  artwork::disc(cr, head.x, head.y, std::max(2.5, h * 0.035), colour);
  artwork::disc(cr, head.x, head.y, std::max(1.2, h * 0.015), 0xFFFFFF);
}

void goldBar(cairo_t* cr, double x, double y, double s, bool silver) {
  artwork::polygon(cr, {{x + s * 0.18, y}, {x + s * 0.82, y}, {x + s, y + s * 0.45}, {x, y + s * 0.45}});
  rgb(cr, silver ? 0xB8C2CC : 0xF2B705);
  cairo_fill_preserve(cr);
  rgb(cr, silver ? 0x6E7B87 : 0xB07C04);
  cairo_set_line_width(cr, s * 0.03);
  cairo_stroke(cr);
  artwork::polygon(cr, {{x + s * 0.22, y + s * 0.04}, {x + s * 0.78, y + s * 0.04}, {x + s * 0.84, y + s * 0.14},
                        {x + s * 0.16, y + s * 0.14}});
  rgb(cr, silver ? 0xEEF2F5 : 0xFFE082);
  cairo_fill(cr);
}

void goldStack(cairo_t* cr, double x, double y, double s, bool silver) {
  goldBar(cr, x, y, s, silver);
  goldBar(cr, x + s * 1.05, y, s, silver);
  goldBar(cr, x + s * 0.52, y - s * 0.47, s, silver);
}

void coin(cairo_t* cr, double cx, double cy, double r, const std::string& glyph, unsigned face, unsigned rim,
          unsigned ink) {
  artwork::circle(cr, cx, cy, r);
  rgb(cr, rim);
  cairo_fill(cr);
  artwork::circle(cr, cx, cy, r * 0.78);
  rgb(cr, face);
  cairo_fill(cr);
  // One character large; two ("Fr", "A$") a little smaller to fit the face.
  const auto characters = std::count_if(glyph.begin(), glyph.end(), [](char ch) { return (ch & 0xC0) != 0x80; });
  const double size = r * (characters > 1 ? 0.75 : 1.1);
  const double wide = textWidth(cr, glyph, size);
  text(cr, glyph, cx - wide / 2, cy + size * 0.37, size, ink);
}

void oilBarrel(cairo_t* cr, double x, double y, double s) {
  roundedRect(cr, x, y, s * 0.7, s, s * 0.12);
  rgb(cr, 0x1F2933);
  cairo_fill(cr);
  rgb(cr, 0x3E4C59);
  for (double k : {0.22, 0.72}) {
    cairo_rectangle(cr, x, y + s * k, s * 0.7, s * 0.06);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x + s * 0.35, y + s * 0.36);
  cairo_curve_to(cr, x + s * 0.45, y + s * 0.5, x + s * 0.47, y + s * 0.58, x + s * 0.35, y + s * 0.62);
  cairo_curve_to(cr, x + s * 0.23, y + s * 0.58, x + s * 0.25, y + s * 0.5, x + s * 0.35, y + s * 0.36);
  rgb(cr, 0xFFB020);
  cairo_fill(cr);
}

void bank(cairo_t* cr, double x, double y, double s) {
  rgb(cr, 0xF4F6FA);
  artwork::polygon(cr, {{x, y + s * 0.3}, {x + s * 0.5, y}, {x + s, y + s * 0.3}});
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) cairo_rectangle(cr, x + s * (0.08 + i * 0.19), y + s * 0.36, s * 0.1, s * 0.48);
  cairo_rectangle(cr, x - s * 0.04, y + s * 0.86, s * 1.08, s * 0.1);
  cairo_fill(cr);
}

void chip(cairo_t* cr, double x, double y, double s) {
  rgb(cr, 0x9BE7FF);
  cairo_set_line_width(cr, s * 0.04);
  for (int i = 0; i < 4; ++i) {
    const double k = 0.2 + i * 0.2;
    artwork::segment(cr, x + s * k, y - s * 0.12, x + s * k, y + s * 1.12);
    artwork::segment(cr, x - s * 0.12, y + s * k, x + s * 1.12, y + s * k);
  }
  cairo_stroke(cr);
  roundedRect(cr, x, y, s, s, s * 0.12);
  rgb(cr, 0x12324A);
  cairo_fill(cr);
  roundedRect(cr, x + s * 0.22, y + s * 0.22, s * 0.56, s * 0.56, s * 0.06);
  rgb(cr, 0x2F9BD8);
  cairo_fill(cr);
}

void flame(cairo_t* cr, double x, double y, double s) {
  auto drop = [cr](double cx, double top, double w, double h) {
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + w * 0.9, top + h * 0.45, cx + w * 0.55, top + h, cx, top + h);
    cairo_curve_to(cr, cx - w * 0.55, top + h, cx - w * 0.9, top + h * 0.45, cx, top);
    cairo_close_path(cr);
  };
  drop(x + s * 0.5, y, s * 0.6, s);
  rgb(cr, 0xFF6A00);
  cairo_fill(cr);
  drop(x + s * 0.5, y + s * 0.38, s * 0.34, s * 0.62);
  rgb(cr, 0xFFD54F);
  cairo_fill(cr);
  drop(x + s * 0.5, y + s * 0.66, s * 0.14, s * 0.34);
  rgb(cr, 0x4FC3F7);
  cairo_fill(cr);
}

void target(cairo_t* cr, double cx, double cy, double r) {
  const unsigned rings[] = {0xE53935, 0xFFFFFF, 0xE53935, 0xFFFFFF, 0xE53935};
  for (int i = 0; i < 5; ++i) artwork::disc(cr, cx, cy, r * (1 - i * 0.19), rings[i]);
  rgb(cr, 0x263238);
  cairo_set_line_width(cr, r * 0.06);
  artwork::segment(cr, cx, cy, cx + r * 0.95, cy - r * 0.95);
  cairo_stroke(cr);
  artwork::polygon(cr, {{cx + r * 0.95, cy - r * 0.95}, {cx + r * 1.2, cy - r * 0.9}, {cx + r * 1.02, cy - r * 0.72}});
  cairo_fill(cr);
}

}  // namespace sim::pictures
