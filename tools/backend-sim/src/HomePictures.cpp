// The demo world's pictures, drawn on request from their names (see HomePictures.h).
#include "HomePictures.h"

#include "HomeTexts.h"

#include "IconPictures.h"
#include "PersonPictures.h"
#include "artwork/Shapes.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace sim {

namespace pictures {

using artwork::roundedRect;

void rgb(cairo_t* cr, unsigned v, double alpha = 1) {
  cairo_set_source_rgba(cr, (v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0, alpha);
}

void gradient(cairo_t* cr, double w, double h, unsigned from, unsigned to) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
  auto stop = [g](double at, unsigned v) {
    cairo_pattern_add_color_stop_rgb(g, at, (v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0);
  };
  stop(0, from);
  stop(1, to);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// `t` laid out in `size` pixels: Pango falls back to a font of the script (CJK, Thai, Devanagari)
// and shapes it, which the plain Cairo text calls do not.
PangoLayout* layout(cairo_t* cr, const std::string& t, double size, bool bold) {
  PangoLayout* l = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(bold ? "DejaVu Sans Bold" : "DejaVu Sans");
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(l, font);
  pango_font_description_free(font);
  pango_layout_set_text(l, t.c_str(), -1);
  return l;
}

double textWidth(cairo_t* cr, const std::string& t, double size, bool bold = true) {
  PangoLayout* l = layout(cr, t, size, bold);
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  g_object_unref(l);
  return double(logical.width) / PANGO_SCALE;
}

// `text` with its left edge at x and its baseline at y; returns its width.
double text(cairo_t* cr, const std::string& t, double x, double y, double size, unsigned colour, bool bold = true) {
  PangoLayout* l = layout(cr, t, size, bold);
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  rgb(cr, colour);
  cairo_move_to(cr, x, y - double(pango_layout_get_baseline(l)) / PANGO_SCALE);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
  cairo_new_path(cr);
  return double(logical.width) / PANGO_SCALE;
}

// The largest size up to `size` at which `t` is at most `width` wide.
double fitted(cairo_t* cr, const std::string& t, double size, double width) {
  const double wide = textWidth(cr, t, size);
  return wide > width ? size * width / wide : size;
}

// A rounded pill holding `label`, its left edge at x and its top at y.
void pill(cairo_t* cr, const std::string& label, double x, double y, double size, unsigned fill, unsigned ink) {
  const double h = size * 2, w = textWidth(cr, label, size) + size * 2;
  roundedRect(cr, x, y, w, h, h / 2);
  rgb(cr, fill);
  cairo_fill(cr);
  text(cr, label, x + size, y + h / 2 + size * 0.36, size, ink);
}

// Faint candles rising or falling across the box, as the backdrop of market pictures.
void candles(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed, double trend, double alpha,
             unsigned up = 0x2ECC71, unsigned down = 0xFF5A5F) {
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

void goldBar(cairo_t* cr, double x, double y, double s) {
  artwork::polygon(cr, {{x + s * 0.18, y}, {x + s * 0.82, y}, {x + s, y + s * 0.45}, {x, y + s * 0.45}});
  rgb(cr, 0xF2B705);
  cairo_fill_preserve(cr);
  rgb(cr, 0xB07C04);
  cairo_set_line_width(cr, s * 0.03);
  cairo_stroke(cr);
  artwork::polygon(cr, {{x + s * 0.22, y + s * 0.04}, {x + s * 0.78, y + s * 0.04}, {x + s * 0.84, y + s * 0.14},
                        {x + s * 0.16, y + s * 0.14}});
  rgb(cr, 0xFFE082);
  cairo_fill(cr);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
  artwork::circle(cr, cx, cy, r);
  rgb(cr, 0xF5B700);
  cairo_fill(cr);
  artwork::circle(cr, cx, cy, r * 0.78);
  rgb(cr, 0xFFD54F);
  cairo_fill(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, r * 1.1);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "$", &e);
  text(cr, "$", cx - e.x_advance / 2, cy + e.height / 2, r * 1.1, 0xB07C04);
}

void gift(cairo_t* cr, double x, double y, double s) {
  roundedRect(cr, x, y + s * 0.3, s, s * 0.7, s * 0.06);
  rgb(cr, 0xFF5A5F);
  cairo_fill(cr);
  roundedRect(cr, x - s * 0.05, y + s * 0.18, s * 1.1, s * 0.2, s * 0.05);
  rgb(cr, 0xFF7F82);
  cairo_fill(cr);
  rgb(cr, 0xFFD54F);
  cairo_rectangle(cr, x + s * 0.43, y + s * 0.18, s * 0.14, s * 0.82);
  cairo_fill(cr);
  cairo_set_line_width(cr, s * 0.07);
  cairo_new_sub_path(cr);
  artwork::circle(cr, x + s * 0.36, y + s * 0.1, s * 0.12);
  cairo_new_sub_path(cr);
  artwork::strokeCircle(cr, x + s * 0.64, y + s * 0.1, s * 0.12);
}

// A round photo with a white ring.
void framedPerson(cairo_t* cr, double cx, double cy, double r, std::uint32_t seed) {
  artwork::circle(cr, cx, cy, r + r * 0.08);
  rgb(cr, 0xFFFFFF);
  cairo_fill(cr);
  cairo_save(cr);
  artwork::circle(cr, cx, cy, r);
  cairo_clip(cr);
  cairo_translate(cr, cx - r, cy - r);
  drawPerson(cr, 2 * r, 2 * r, seed);
  cairo_restore(cr);
}

void risingArrow(cairo_t* cr, double x, double y, double w, double h, unsigned colour, double width) {
  rgb(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  artwork::polyline(cr, {{x, y + h}, {x + w * 0.35, y + h * 0.55}, {x + w * 0.55, y + h * 0.7},
                         {x + w * 0.92, y + h * 0.08}});
  cairo_stroke(cr);
  artwork::polygon(cr, {{x + w, y - h * 0.04}, {x + w * 0.8, y + h * 0.02}, {x + w * 0.95, y + h * 0.22}});
  cairo_fill(cr);
}

// Banners and posters ---

struct Offer {
  unsigned from, to;
  const char* headline;
  const char* subline;
  const char* action;
  std::function<void(cairo_t*, double w, double h)> art;
};

const Offer& offer(int n) {
  // In the order of the Home tab's banners and popup, which link to what each offers.
  static const Offer offers[] = {
      {0x3A1F7A, 0x8B5CF6, "Copy the masters", "Follow top traders in one tap", "Start copying",
       [](cairo_t* cr, double w, double h) {
         risingArrow(cr, w * 0.6, h * 0.2, w * 0.34, h * 0.55, 0x7CF0B5, h * 0.035);
         framedPerson(cr, w * 0.66, h * 0.34, h * 0.15, pictureSeed("Aiko Tanaka"));
         framedPerson(cr, w * 0.79, h * 0.62, h * 0.17, pictureSeed("Ben Ortiz"));
         framedPerson(cr, w * 0.91, h * 0.3, h * 0.13, pictureSeed("Chloe Martin"));
       }},
      {0x0B2A6F, 0x2F6BEA, "Trade gold with tight spreads", "XAUUSD from 0.2 pips, 24 hours a day", "Trade now",
       [](cairo_t* cr, double w, double h) {
         candles(cr, w * 0.5, h * 0.1, w * 0.5, h * 0.8, 7, 0.6, 0.25);
         const double s = h * 0.36;
         goldBar(cr, w * 0.66, h * 0.58, s);
         goldBar(cr, w * 0.66 + s * 1.05, h * 0.58, s);
         goldBar(cr, w * 0.66 + s * 0.52, h * 0.58 - s * 0.47, s);
       }},
      {0x0E6B4F, 0x27C485, "First deposit bonus", "Up to $1,000 cash bonus on your first deposit", "Claim now",
       [](cairo_t* cr, double w, double h) {
         gift(cr, w * 0.7, h * 0.22, h * 0.58);
         coin(cr, w * 0.64, h * 0.68, h * 0.13);
         coin(cr, w * 0.9, h * 0.3, h * 0.1);
         coin(cr, w * 0.93, h * 0.72, h * 0.12);
       }},
      {0xB4232F, 0xFF6B4A, "Trade 50+ markets", "Forex, gold, indices and crypto", "See markets",
       [](cairo_t* cr, double w, double h) {
         candles(cr, w * 0.55, h * 0.15, w * 0.42, h * 0.7, 19, 0.8, 0.9, 0xFFFFFF, 0xFFD2C2);
         coin(cr, w * 0.9, h * 0.24, h * 0.1);
       }},
      {0x004D61, 0x00A3B4, "Invite friends, earn together", "$20 for you and your friend", "Invite",
       [](cairo_t* cr, double w, double h) {
         framedPerson(cr, w * 0.7, h * 0.48, h * 0.2, pictureSeed("Dev Patel"));
         framedPerson(cr, w * 0.86, h * 0.48, h * 0.2, pictureSeed("Elena Rossi"));
         coin(cr, w * 0.78, h * 0.2, h * 0.1);
       }},
  };
  return offers[std::abs(n) % 5];
}

void offerPicture(cairo_t* cr, double w, double h, int n, const std::string& language) {
  const Offer& o = offer(n);
  const std::string headline = homeText(language, o.headline), subline = homeText(language, o.subline),
                    action = homeText(language, o.action);
  gradient(cr, w, h, o.from, o.to);
  // A soft glow behind the art.
  artwork::circle(cr, w * 0.78, h * 0.5, h * 0.6);
  rgb(cr, 0xFFFFFF, 0.08);
  cairo_fill(cr);
  o.art(cr, w, h);
  const double size = h * 0.12;
  const double x = w * 0.06, room = w * 0.5;
  text(cr, headline, x, h * 0.38, fitted(cr, headline, size * 1.3, room), 0xFFFFFF);
  text(cr, subline, x, h * 0.38 + size * 1.45, fitted(cr, subline, size * 0.7, room), 0xE8EEFF, false);
  pill(cr, action, x, h * 0.64, size * 0.62, 0xFFE05D, 0x1B1B1B);
}

// The launch advertisement, standing: the offer's art large in the middle, its text below.
void launchPicture(cairo_t* cr, double w, double h, int n) {
  const Offer& o = offer(n);
  gradient(cr, w, h, o.from, o.to);
  cairo_save(cr);
  // The art was laid out for a wide card; a wide box in the upper half holds it.
  cairo_translate(cr, -w * 0.55, h * 0.18);
  o.art(cr, w * 1.5, w * 0.5);
  cairo_restore(cr);
  const double size = w * 0.075, x = w * 0.08, room = w * 0.84;
  text(cr, o.headline, x, h * 0.62, fitted(cr, o.headline, size, room), 0xFFFFFF);
  text(cr, o.subline, x, h * 0.62 + size * 1.3, fitted(cr, o.subline, size * 0.5, room), 0xE8EEFF, false);
  pill(cr, o.action, x, h * 0.7, size * 0.5, 0xFFE05D, 0x1B1B1B);
}

// A chart as a trader would send it: dark panel, grid, candles and a moving average.
void chartPicture(cairo_t* cr, double w, double h, int n) {
  gradient(cr, w, h, 0x101826, 0x1B2738);
  rgb(cr, 0xFFFFFF, 0.06);
  cairo_set_line_width(cr, 1);
  for (int i = 1; i < 6; ++i) {
    artwork::segment(cr, 0, h * i / 6, w, h * i / 6);
    artwork::segment(cr, w * i / 6, 0, w * i / 6, h);
  }
  cairo_stroke(cr);
  candles(cr, w * 0.04, h * 0.18, w * 0.92, h * 0.7, 11u + unsigned(n), n % 2 ? -0.5 : 0.7, 0.95);
  const char* symbols[] = {"XAUUSD H1", "EURUSD M15", "GBPUSD H4", "BTCUSD D1", "USDJPY H1"};
  text(cr, symbols[std::abs(n) % 5], w * 0.04, h * 0.1, std::min(w, h) * 0.06, 0xDDE3EA);
}

// News ---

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

// Cents as "1,430.00".
std::string groupedCents(long long cents) {
  std::string units = std::to_string(cents / 100);
  for (int at = int(units.size()) - 3; at > 0; at -= 3) units.insert(std::size_t(at), ",");
  const int rest = int(cents % 100);
  return units + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// A bank's transfer receipt, the picture a payer uploads as the voucher of a bank remittance:
// the bank's band, then the amount, payee, account and reference of the order numbered `n`.
void voucherPicture(cairo_t* cr, double w, double h, int n, const std::string& amount) {
  rgb(cr, 0xFAFAF7);
  cairo_paint(cr);
  rgb(cr, 0x1B4F9C);
  cairo_rectangle(cr, 0, 0, w, h * 0.25);
  cairo_fill(cr);
  bank(cr, w * 0.05, h * 0.05, h * 0.15);
  text(cr, "Demo Commercial Bank", w * 0.16, h * 0.12, h * 0.075, 0xFFFFFF);
  text(cr, "Transfer receipt", w * 0.16, h * 0.2, h * 0.05, 0xD6E2F5, false);
  const std::pair<std::string, std::string> rows[] = {{"Amount", amount},
                                                      {"Payee", "Vuvuz Markets Ltd"},
                                                      {"Account", "6222 0210 0101 8888"},
                                                      {"Reference", "RM" + std::to_string(n)},
                                                      {"Status", "Completed"}};
  double y = h * 0.37;
  for (const auto& [label, value] : rows) {
    text(cr, label, w * 0.06, y, h * 0.055, 0x7A7F87, false);
    text(cr, value, w * 0.94 - textWidth(cr, value, h * 0.055), y, h * 0.055, 0x1C1F24);
    rgb(cr, 0xE3E5E8);
    cairo_rectangle(cr, w * 0.06, y + h * 0.04, w * 0.88, 1);
    cairo_fill(cr);
    y += h * 0.125;
  }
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

struct Story {
  const char* topic;
  unsigned from, to;
  double trend;
  std::function<void(cairo_t*, double w, double h)> art;
};

const Story* story(std::string_view topic) {
  static const Story stories[] = {
      {"RATES", 0x1B2B5A, 0x3A5BA8, 0.1, [](cairo_t* cr, double w, double h) { bank(cr, w * 0.56, h * 0.2, h * 0.6); }},
      {"GOLD", 0x5A3B00, 0xC78A00, 0.4,
       [](cairo_t* cr, double w, double h) {
         const double s = h * 0.3;
         goldBar(cr, w * 0.5, h * 0.58, s);
         goldBar(cr, w * 0.5 + s * 1.05, h * 0.58, s);
         goldBar(cr, w * 0.5 + s * 0.52, h * 0.58 - s * 0.47, s);
       }},
      {"TECH", 0x06263F, 0x0F5C8C, 0.7, [](cairo_t* cr, double w, double h) { chip(cr, w * 0.62, h * 0.3, h * 0.42); }},
      {"OIL", 0x3B1E0E, 0x8A4B21, -0.7,
       [](cairo_t* cr, double w, double h) {
         oilBarrel(cr, w * 0.58, h * 0.26, h * 0.5);
         oilBarrel(cr, w * 0.58 + h * 0.4, h * 0.36, h * 0.42);
       }},
      {"FX", 0x0D3B2E, 0x1F8A64, 0.2,
       [](cairo_t* cr, double w, double h) {
         coin(cr, w * 0.66, h * 0.45, h * 0.2);
         coin(cr, w * 0.82, h * 0.58, h * 0.16);
       }},
  };
  for (const auto& s : stories)
    if (topic == s.topic) return &s;
  return nullptr;
}

void newsPicture(cairo_t* cr, double w, double h, const Story& s, int n) {
  gradient(cr, w, h, s.from, s.to);
  candles(cr, 0, h * 0.15, w, h * 0.75, 31u * unsigned(n) + 5u, s.trend, 0.3);
  s.art(cr, w, h);
  // A darker band at the foot, as photographs of the wire carry.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.7, 0, h);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.35);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A live room's cover: the studio screen with the day's chart and the host in front of it.
void coverPicture(cairo_t* cr, double w, double h, const Story& s, std::uint32_t host) {
  gradient(cr, w, h, 0x0B1220, 0x1D2B45);
  roundedRect(cr, w * 0.36, h * 0.1, w * 0.6, h * 0.62, h * 0.03);
  rgb(cr, s.from);
  cairo_fill(cr);
  candles(cr, w * 0.38, h * 0.14, w * 0.56, h * 0.54, 3, s.trend, 0.95);
  // The desk and the host at it.
  cairo_save(cr);
  cairo_translate(cr, w * 0.02, h * 0.18);
  drawPerson(cr, h * 0.82, h * 0.82, host, false);
  cairo_restore(cr);
  cairo_rectangle(cr, 0, h * 0.84, w, h * 0.16);
  rgb(cr, 0x2A3550);
  cairo_fill(cr);
  rgb(cr, s.to);
  cairo_rectangle(cr, 0, h * 0.84, w, h * 0.012);
  cairo_fill(cr);
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

int numberAfter(std::string_view rest) { return std::atoi(std::string(rest).c_str()); }

// The language after the number ("0-de" gives "de"); "en" when the name carries none.
std::string languageAfter(std::string_view rest) {
  const auto dash = rest.find('-');
  return dash == std::string_view::npos ? "en" : std::string(rest.substr(dash + 1));
}

}  // namespace pictures

std::string homePicturePng(std::string_view name) {
  using namespace pictures;
  const auto dash = name.find('-');
  if (dash == std::string_view::npos || dash + 1 == name.size()) return "";
  const std::string_view kind = name.substr(0, dash), rest = name.substr(dash + 1);
  std::function<void(cairo_t*)> draw;
  bool drawn = true;
  int w = 96, h = 96;
  if (kind == "BANNER") {
    w = 670, h = 200;
    draw = [&](cairo_t* cr) { offerPicture(cr, w, h, numberAfter(rest), languageAfter(rest)); };
  } else if (kind == "PROMO") {
    w = 600, h = 300;
    draw = [&](cairo_t* cr) { offerPicture(cr, w, h, numberAfter(rest), languageAfter(rest)); };
  } else if (kind == "LAUNCH") {
    w = 600, h = 1040;
    draw = [&](cairo_t* cr) { launchPicture(cr, w, h, numberAfter(rest)); };
  } else if (kind == "PICTURE" || kind == "PORTRAIT") {
    w = kind == "PICTURE" ? 600 : 300, h = kind == "PICTURE" ? 300 : 600;
    draw = [&](cairo_t* cr) { chartPicture(cr, w, h, numberAfter(rest)); };
  } else if (kind == "AVATAR" || kind == "PERSON") {
    w = h = 192;
    const std::uint32_t seed = pictureSeed(kind == "AVATAR" ? "avatar " + std::string(rest) : std::string(rest));
    draw = [&, seed](cairo_t* cr) { drawPerson(cr, w, h, seed); };
  } else if (kind == "NEWS" || kind == "COVER") {
    const auto cut = rest.find('-');
    const Story* s = story(rest.substr(0, cut));
    if (!s || cut == std::string_view::npos) return "";
    const std::string_view tail = rest.substr(cut + 1);
    if (kind == "NEWS") {
      w = 600, h = 300;
      draw = [&, s, tail](cairo_t* cr) { newsPicture(cr, w, h, *s, numberAfter(tail)); };
    } else {
      w = 640, h = 360;
      draw = [&, s, tail](cairo_t* cr) { coverPicture(cr, w, h, *s, pictureSeed(tail)); };
    }
  } else if (kind == "VOUCHER") {
    w = 600, h = 300;
    const auto cut = rest.find('-');
    if (cut == std::string_view::npos) return "";
    const int n = numberAfter(rest);
    const std::string amount = "CNY " + groupedCents(std::atoll(std::string(rest.substr(cut + 1)).c_str()));
    draw = [&, n, amount](cairo_t* cr) { voucherPicture(cr, w, h, n, amount); };
  } else if (kind == "ICON" || kind == "PAY") {
    draw = [&](cairo_t* cr) { drawn = drawIconPicture(cr, kind, rest); };
  } else {
    return "";
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  std::string png;
  if (drawn) cairo_surface_write_to_png_stream(surface, appendBytes, &png);
  cairo_surface_destroy(surface);
  return png;
}

std::string personPhotoName(std::string_view person) {
  std::string slug;
  for (unsigned char ch : person) {
    if (std::isalnum(ch)) slug += char(std::toupper(ch));
    else if (!slug.empty() && slug.back() != '_') slug += '_';
  }
  while (!slug.empty() && slug.back() == '_') slug.pop_back();
  return "PERSON-" + (slug.empty() ? std::string("NOBODY") : slug) + ".png";
}

std::string newsPictureName(std::string_view headline, long long id) {
  auto has = [headline](std::string_view word) { return headline.find(word) != std::string_view::npos; };
  const char* topic = has("Gold") ? "GOLD" : has("Oil") ? "OIL" : has("Tech") ? "TECH" : has("bank") ? "RATES" : "FX";
  return std::string("NEWS-") + topic + "-" + std::to_string(id) + ".png";
}

}  // namespace sim
