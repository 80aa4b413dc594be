// The economic calendar's pictures, drawn from simple shapes like the rest.

#include "CalendarArtwork.h"
#include "Shapes.h"

#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>

namespace artwork {

namespace {

constexpr unsigned kStarGold = 0xFFB800, kStarEmpty = 0xDCDFE4, kInk = 0x0F171B, kBrand = 0xFFC400;

// Three dots joined by two lines: share.
void share(cairo_t* cr) {
  pen(cr, kInk, 1.6);
  polyline(cr, {{17, 6}, {7, 12}, {17, 18}});
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{17.0, 6.0}, {7.0, 12.0}, {17.0, 18.0}}) {
    circle(cr, x, y, 2.8);
    cairo_fill(cr);
  }
}

// The legend mark: a line through a point.
void legend(cairo_t* cr) {
  pen(cr, kBrand, 2);
  segment(cr, 0, 4, 12, 4);
  cairo_stroke(cr);
  circle(cr, 6, 4, 3);
  cairo_fill(cr);
}

void stripes(cairo_t* cr, std::initializer_list<unsigned> colours, bool vertical) {
  const double n = double(colours.size());
  int i = 0;
  for (unsigned c : colours) {
    setHex(cr, c);
    if (vertical) cairo_rectangle(cr, 13 * i / n, 0, 13 / n + 0.05, 13);
    else cairo_rectangle(cr, 0, 13 * i / n, 13, 13 / n + 0.05);
    cairo_fill(cr);
    ++i;
  }
}

// A five-pointed star (or `points` points) of outer radius r, filled.
void starAt(cairo_t* cr, double cx, double cy, double r, unsigned colour, int points = 5) {
  starPath(cr, cx, cy, r, r * (points == 7 ? 0.5 : 0.42), points);
  setHex(cr, colour);
  cairo_fill(cr);
}

// The union flag in the rectangle (x, y, w, h): saltires under the cross.
void unionFlag(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  setHex(cr, 0x012169);
  cairo_paint(cr);
  const double t = h / 5;
  // White under red: the saltires as lines, then the cross as bars.
  for (auto [width, colour] : {std::pair{1.2, 0xFFFFFFu}, {0.45, 0xC8102Eu}}) {
    pen(cr, colour, t * width);
    cross(cr, x, y, x + w, y + h);
    cairo_stroke(cr);
  }
  for (auto [half, colour] : {std::pair{1.0, 0xFFFFFFu}, {0.6, 0xC8102Eu}}) {
    setHex(cr, colour);
    cairo_rectangle(cr, x + w / 2 - t * half, y, 2 * t * half, h);
    cairo_rectangle(cr, x, y + h / 2 - t * half, w, 2 * t * half);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A maple leaf, simplified: a pointed crown on a short stem.
void mapleLeaf(cairo_t* cr, double cx, double cy, double s, unsigned colour) {
  const double pts[][2] = {{0, -1},     {0.18, -0.62}, {0.42, -0.72}, {0.34, -0.3}, {0.78, -0.44},
                           {0.66, -0.16}, {0.86, 0.0},  {0.3, 0.3},    {0.34, 0.5},  {0.04, 0.4},
                           {0.04, 0.8},  {-0.04, 0.8},  {-0.04, 0.4},  {-0.34, 0.5}, {-0.3, 0.3},
                           {-0.86, 0.0}, {-0.66, -0.16}, {-0.78, -0.44}, {-0.34, -0.3}, {-0.42, -0.72},
                           {-0.18, -0.62}};
  for (std::size_t i = 0; i < std::size(pts); ++i) {
    const double x = cx + pts[i][0] * s, y = cy + pts[i][1] * s;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  setHex(cr, colour);
  cairo_fill(cr);
}

// Flags as round badges 13 points wide, each with the marks that name it and a hairline ring, so
// a white field still shows its edge on a white list.
void flag(cairo_t* cr, const std::string& code) {
  cairo_save(cr);
  circle(cr, 6.5, 6.5, 6.5);
  cairo_clip(cr);
  if (code == "US") {
    stripes(cr, {0xB22234, 0xFFFFFF, 0xB22234, 0xFFFFFF, 0xB22234, 0xFFFFFF, 0xB22234}, false);
    setHex(cr, 0x3C3B6E);
    cairo_rectangle(cr, 0, 0, 6.5, 7);
    cairo_fill(cr);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) disc(cr, 1.6 + col * 1.8, 1.4 + row * 2.1, 0.35, 0xFFFFFF);
  } else if (code == "CN") {
    stripes(cr, {0xDE2910}, false);
    starAt(cr, 4, 4.2, 2.2, 0xFFDE00);
    for (auto [x, y] : {std::pair{7.4, 1.9}, {8.6, 3.5}, {8.6, 5.6}, {7.4, 7.1}}) starAt(cr, x, y, 0.7, 0xFFDE00);
  } else if (code == "JP") {
    stripes(cr, {0xFFFFFF}, false);
    disc(cr, 6.5, 6.5, 3.4, 0xBC002D);
  } else if (code == "EU") {
    stripes(cr, {0x003399}, false);
    for (int i = 0; i < 12; ++i)
      starAt(cr, 6.5 + 4 * std::cos(i * kShapePi / 6), 6.5 + 4 * std::sin(i * kShapePi / 6), 0.75, 0xFFCC00);
  } else if (code == "GB") {
    unionFlag(cr, -3, 0, 19, 13);
  } else if (code == "DE") {
    stripes(cr, {0x000000, 0xDD0000, 0xFFCE00}, false);
  } else if (code == "AU") {
    stripes(cr, {0x012169}, false);
    unionFlag(cr, 0, 0, 7, 5.2);
    starAt(cr, 3.5, 9.2, 1.6, 0xFFFFFF, 7);  // the Commonwealth star
    for (auto [x, y, r] : {std::tuple{9.6, 2.6, 0.8}, {7.8, 6.0, 0.8}, {11.2, 5.4, 0.8}, {9.6, 10.2, 0.9}})
      starAt(cr, x, y, r, 0xFFFFFF, 7);
  } else if (code == "CA") {
    stripes(cr, {0xD80621, 0xFFFFFF, 0xFFFFFF, 0xD80621}, true);
    mapleLeaf(cr, 6.5, 6.3, 3, 0xD80621);
  }
  cairo_restore(cr);
  circle(cr, 6.5, 6.5, 6.25);
  setHex(cr, 0x000000, 0.18);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
}

}  // namespace

bool drawCalendarArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_star_empty_calendar", 14, 14, [](cairo_t* cr) { star(cr, 14, kStarEmpty); });
  ok &= png(dir, "icon_star_fill_calendar", 14, 14, [](cairo_t* cr) { star(cr, 14, kStarGold); });
  ok &= png(dir, "icon_share", 24, 24, share);
  ok &= png(dir, "icon_calendar_label", 6, 13, [](cairo_t* cr) {
    fillRoundedRect(cr, 0, 0, 5.5, 13, 2, kBrand);
  });
  ok &= png(dir, "icon_calendar_lineview_indicator", 12, 8, legend);
  // The month card's fold and unfold chevrons.
  for (auto [name, down] : {std::pair{"icon_calendar_arrow_down", true}, {"icon_calendar_arrow_up", false}})
    ok &= png(dir, name, 16, 16, [down](cairo_t* cr) {
      pen(cr, kInk, 1.8);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      polyline(cr, {{3, down ? 6.0 : 10.0}, {8, down ? 11.0 : 5.0}, {13, down ? 6.0 : 10.0}});
      cairo_stroke(cr);
    });
  // Back to today: a curved arrow, drawn black and tinted by the page.
  ok &= png(dir, "icon_calendar_back", 14, 14, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.6);
    cairo_arc(cr, 7.5, 7.5, 4.5, -kShapePi * 0.9, kShapePi * 0.6);
    cairo_stroke(cr);
    polygon(cr, {{0.8, 3.2}, {4.6, 2.2}, {3.6, 6.2}});
    cairo_fill(cr);
  });
  // The pill behind the present time on the list.
  ok &= png(dir, "icon_arrow_background", 60, 22, [](cairo_t* cr) {
    roundedRect(cr, 0.5, 0.5, 59, 21, 10.5);
    setHex(cr, 0xEAF2FF);
    cairo_fill_preserve(cr);
    pen(cr, 0xD6E6FF, 1);
    cairo_stroke(cr);
  });
  for (const char* code : {"US", "CN", "JP", "EU", "GB", "DE", "AU", "CA"})
    ok &= png(dir, code, 13, 13, [code](cairo_t* cr) { flag(cr, code); });
  return ok;
}

}  // namespace artwork
