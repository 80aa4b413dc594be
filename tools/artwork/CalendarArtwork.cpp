// The economic calendar's pictures, drawn from simple shapes like the rest.

#include "CalendarArtwork.h"
#include "Shapes.h"

#include <cmath>

namespace artwork {

namespace {

constexpr unsigned kStarGold = 0xFFB800, kStarEmpty = 0xDCDFE4, kInk = 0x0F171B, kBrand = 0xFFC400;

// Three dots joined by two lines: share.
void share(cairo_t* cr) {
  setHex(cr, kInk);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, 17, 6);
  cairo_line_to(cr, 7, 12);
  cairo_line_to(cr, 17, 18);
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{17.0, 6.0}, {7.0, 12.0}, {17.0, 18.0}}) {
    cairo_arc(cr, x, y, 2.8, 0, 2 * kShapePi);
    cairo_fill(cr);
  }
}

// The legend mark: a line through a point.
void legend(cairo_t* cr) {
  setHex(cr, kBrand);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, 4);
  cairo_line_to(cr, 12, 4);
  cairo_stroke(cr);
  cairo_arc(cr, 6, 4, 3, 0, 2 * kShapePi);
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

// Flags as round badges 13 points wide: stripes and a mark, enough to tell them apart.
void flag(cairo_t* cr, const std::string& code) {
  cairo_arc(cr, 6.5, 6.5, 6.5, 0, 2 * kShapePi);
  cairo_clip(cr);
  const auto disc = [&](double x, double y, double r, unsigned c) {
    setHex(cr, c);
    cairo_arc(cr, x, y, r, 0, 2 * kShapePi);
    cairo_fill(cr);
  };
  if (code == "US") {
    stripes(cr, {0xB22234, 0xFFFFFF, 0xB22234, 0xFFFFFF, 0xB22234, 0xFFFFFF, 0xB22234}, false);
    setHex(cr, 0x3C3B6E);
    cairo_rectangle(cr, 0, 0, 6.5, 7);
    cairo_fill(cr);
  } else if (code == "CN") {
    stripes(cr, {0xDE2910}, false);
    disc(4, 4, 1.8, 0xFFDE00);
  } else if (code == "JP") {
    stripes(cr, {0xFFFFFF}, false);
    disc(6.5, 6.5, 3.2, 0xBC002D);
  } else if (code == "EU") {
    stripes(cr, {0x003399}, false);
    for (int i = 0; i < 12; ++i)
      disc(6.5 + 4 * std::cos(i * kShapePi / 6), 6.5 + 4 * std::sin(i * kShapePi / 6), 0.6, 0xFFCC00);
  } else if (code == "GB") {
    stripes(cr, {0x012169}, false);
    setHex(cr, 0xFFFFFF);
    cairo_rectangle(cr, 5, 0, 3, 13);
    cairo_rectangle(cr, 0, 5, 13, 3);
    cairo_fill(cr);
    setHex(cr, 0xC8102E);
    cairo_rectangle(cr, 5.7, 0, 1.6, 13);
    cairo_rectangle(cr, 0, 5.7, 13, 1.6);
    cairo_fill(cr);
  } else if (code == "DE") {
    stripes(cr, {0x000000, 0xDD0000, 0xFFCE00}, false);
  } else if (code == "AU") {
    stripes(cr, {0x012169}, false);
    disc(9, 8, 1, 0xFFFFFF);
    disc(4, 9.5, 1.3, 0xFFFFFF);
  } else if (code == "CA") {
    stripes(cr, {0xD80621, 0xFFFFFF, 0xFFFFFF, 0xD80621}, true);
    disc(6.5, 6.5, 2, 0xD80621);
  }
}

}  // namespace

bool drawCalendarArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_star_empty_calendar", 14, 14, [](cairo_t* cr) { star(cr, 14, kStarEmpty); });
  ok &= png(dir, "icon_star_fill_calendar", 14, 14, [](cairo_t* cr) { star(cr, 14, kStarGold); });
  ok &= png(dir, "icon_share", 24, 24, share);
  ok &= png(dir, "icon_calendar_label", 6, 13, [](cairo_t* cr) {
    setHex(cr, kBrand);
    roundedRect(cr, 0, 0, 5.5, 13, 2);
    cairo_fill(cr);
  });
  ok &= png(dir, "icon_calendar_lineview_indicator", 12, 8, legend);
  // The month card's fold and unfold chevrons.
  for (auto [name, down] : {std::pair{"icon_calendar_arrow_down", true}, {"icon_calendar_arrow_up", false}})
    ok &= png(dir, name, 16, 16, [down](cairo_t* cr) {
      setHex(cr, kInk);
      cairo_set_line_width(cr, 1.8);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_move_to(cr, 3, down ? 6 : 10);
      cairo_line_to(cr, 8, down ? 11 : 5);
      cairo_line_to(cr, 13, down ? 6 : 10);
      cairo_stroke(cr);
    });
  // Back to today: a curved arrow, drawn black and tinted by the page.
  ok &= png(dir, "icon_calendar_back", 14, 14, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.6);
    cairo_arc(cr, 7.5, 7.5, 4.5, -kShapePi * 0.9, kShapePi * 0.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 0.8, 3.2);
    cairo_line_to(cr, 4.6, 2.2);
    cairo_line_to(cr, 3.6, 6.2);
    cairo_close_path(cr);
    cairo_fill(cr);
  });
  // The pill behind the present time on the list.
  ok &= png(dir, "icon_arrow_background", 60, 22, [](cairo_t* cr) {
    roundedRect(cr, 0.5, 0.5, 59, 21, 10.5);
    setHex(cr, 0xEAF2FF);
    cairo_fill_preserve(cr);
    setHex(cr, 0xD6E6FF);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
  for (const char* code : {"US", "CN", "JP", "EU", "GB", "DE", "AU", "CA"})
    ok &= png(dir, code, 13, 13, [code](cairo_t* cr) { flag(cr, code); });
  return ok;
}

}  // namespace artwork
