// The demo world's pictures, drawn on request from their names (see HomePictures.h).
#include "HomePictures.h"

#include "HomeTexts.h"

#include "IconPictures.h"
#include "LiveShows.h"
#include "MarketMotifs.h"
#include "NewsPictures.h"
#include "PersonPictures.h"
#include "PictureText.h"
#include "StudioScene.h"
#include "artwork/Shapes.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace sim {

namespace pictures {

using artwork::roundedRect;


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
      {0x0E6B4F, 0x27C485, "First deposit bonus", "Up to $150 cash bonus on your first deposit", "Claim now",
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
    // As tall as the tallest phones: the page fills the screen with it, so a squatter picture lost
    // its sides (the text's first letters) there; shorter screens lose only blank top and bottom.
    w = 600, h = 1300;
    draw = [&](cairo_t* cr) { launchPicture(cr, w, h, numberAfter(rest)); };
  } else if (kind == "PICTURE" || kind == "PORTRAIT") {
    w = kind == "PICTURE" ? 600 : 300, h = kind == "PICTURE" ? 300 : 600;
    draw = [&](cairo_t* cr) { chartPicture(cr, w, h, numberAfter(rest)); };
  } else if (kind == "AVATAR" || kind == "PERSON") {
    w = h = 192;
    const std::uint32_t seed = pictureSeed(kind == "AVATAR" ? "avatar " + std::string(rest) : std::string(rest));
    draw = [&, seed](cairo_t* cr) { drawPerson(cr, w, h, seed); };
  } else if (kind == "NEWS") {
    const auto cut = rest.find('-');
    if (cut == std::string_view::npos || cut + 1 == rest.size()) return "";
    const std::string_view subject = rest.substr(0, cut);
    const long long id = numberAfter(rest.substr(cut + 1));
    w = 600, h = 300;
    draw = [&, subject, id](cairo_t* cr) { drawn = drawNewsPicture(cr, w, h, subject, id); };
  } else if (kind == "COVER") {
    const auto digits = rest.find_first_not_of("0123456789");
    const LiveShow* show = digits == std::string_view::npos && rest.size() <= 4 ? liveShow(numberAfter(rest)) : nullptr;
    if (!show) return "";
    w = 640, h = 360;
    draw = [&, show](cairo_t* cr) { drawStudioCover(cr, w, h, *show); };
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

}  // namespace sim
