// Drawn from simple shapes like the rest of the artwork. The screenshots are a plain Trade tab:
// the blue capital card, the page titles and the cards of the page each guide step explains.

#include "TradeGuideArtwork.h"
#include "GuideArtwork.h"
#include "Shapes.h"

#include <cmath>
#include <string>

namespace artwork {

namespace {

constexpr double kPi = 3.14159265358979323846;

void text(cairo_t* cr, double x, double y, double size, bool bold, const char* s) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s);
}

// A night-blue field with rings and a rising line behind the slogan.
void unloginBackground(cairo_t* cr, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.05, 0.10, 0.28);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.11, 0.27, 0.70);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 22);
  setHex(cr, 0xFFFFFF, 0.05);
  circle(cr, w * 0.85, h * 0.25, h * 0.45);
  cairo_stroke(cr);
  circle(cr, w * 0.05, h * 0.9, h * 0.35);
  cairo_stroke(cr);
  setHex(cr, 0x4FA3FF, 0.35);
  cairo_set_line_width(cr, 2);
  const double ys[] = {0.78, 0.72, 0.75, 0.62, 0.66, 0.55, 0.58, 0.47, 0.5, 0.4};
  for (int i = 0; i < 10; ++i) {
    if (i == 0) cairo_move_to(cr, 0, h * ys[i]);
    else cairo_line_to(cr, i * w / 9, h * ys[i]);
  }
  cairo_stroke(cr);
}

void logo(cairo_t* cr) {
  setHex(cr, 0xFFFFFF);
  circle(cr, 11, 11.5, 9);
  cairo_fill(cr);
  setHex(cr, 0x1F4FD1);
  polyline(cr, {{6, 8}, {11, 17}, {16, 8}});
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  setHex(cr, 0xFFFFFF);
  text(cr, 28, 18, 19, true, "vuvuz");
}

void bonusTitle(cairo_t* cr) {
  setHex(cr, 0xE0720B);
  text(cr, 0, 16, 16, true, "WELCOME BONUS");
}

void coins(cairo_t* cr) {
  // Kept to the top right: the lower left overlaps the bonus box's texts.
  const double at[][3] = {{118, 58, 22}, {138, 30, 16}, {104, 26, 14}};
  for (const auto& c : at) {
    setHex(cr, 0xC98A0B);
    circle(cr, c[0] + 3, c[1] + 4, c[2]);
    cairo_fill(cr);
    setHex(cr, 0xFFC83D);
    circle(cr, c[0], c[1], c[2]);
    cairo_fill(cr);
    setHex(cr, 0xFFE08A);
    circle(cr, c[0], c[1], c[2] * 0.7);
    cairo_fill(cr);
    setHex(cr, 0xC98A0B);
    text(cr, c[0] - c[2] * 0.25, c[1] + c[2] * 0.3, c[2] * 0.9, true, "$");
  }
}

// One row of the mock lists: what it is, its prices, its figure and the buttons it offers.
struct MockRow {
  const char* title;
  const char* prices;
  const char* figure;  // none on a pending order
  const char* left;    // outlined button, or none
  const char* right;   // filled button, or none
};

// One card of the Trade tab's lists at `y`.
void card(cairo_t* cr, double w, double y, double h, const MockRow& row) {
  setHex(cr, 0xFFFFFF);
  roundedRect(cr, 10, y, w - 20, h, 8);
  cairo_fill(cr);
  setHex(cr, 0x0F171B);
  text(cr, 25, y + 26, 15, true, row.title);
  if (row.figure) {
    setHex(cr, row.figure[0] == '-' ? 0xF0465A : 0x1FB26B);
    text(cr, w - 95, y + 26, 15, true, row.figure);
  }
  setHex(cr, 0x8A9099);
  text(cr, 25, y + 50, 12, false, row.prices);
  if (row.right) {
    setHex(cr, 0x1F4FD1);
    roundedRect(cr, w - 89, y + h - 36, 64, 26, 4);
    cairo_fill(cr);
    setHex(cr, 0xFFFFFF);
    text(cr, w - 78, y + h - 18, 12, true, row.right);
  }
  if (row.left) {
    setHex(cr, 0x0F171B, 0.6);
    cairo_set_line_width(cr, 1);
    roundedRect(cr, w - 168, y + h - 36, 64, 26, 4);
    cairo_stroke(cr);
    text(cr, w - 157, y + h - 18, 12, false, row.left);
  }
}

// The Trade tab with page `page` (1 to 4) of the guide shown, `top` being the status bar. The
// figures agree: each profit follows from its lots and prices (contract 100,000, gold 100).
void tradePage(cairo_t* cr, double w, double h, double top, int page) {
  setHex(cr, 0xF3F5F8);
  cairo_paint(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.06, 0.13, 0.31);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.31, 0.82);
  cairo_rectangle(cr, 0, 0, w, top + 190);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  setHex(cr, 0xFFFFFF);
  text(cr, 15, top + 30, 17, true, "Live account");
  text(cr, 15, top + 90, 30, true, "$10,245.80");
  setHex(cr, 0xFFFFFF, 0.7);
  text(cr, 15, top + 140, 12, false, "Margin  $46.41      Free margin  $10,199.39");
  const char* titles[] = {"Positions", "Pending", "History"};
  for (int i = 0; i < 3; ++i) {
    const bool selected = (page <= 2 && i == 0) || (page == 3 && i == 1) || (page == 4 && i == 2);
    setHex(cr, selected ? 0x0F171B : 0x8A9099);
    text(cr, 15 + i * 100, top + 225, 15, selected, titles[i]);
  }
  double y = top + 245;
  if (page == 4) {
    setHex(cr, 0xFFFFFF);
    roundedRect(cr, 20, y, 70, 24, 12);
    roundedRect(cr, 102, y, 60, 24, 12);
    cairo_fill(cr);
    setHex(cr, 0x0F171B);
    text(cr, 35, y + 17, 13, false, "Closed");
    text(cr, 114, y + 17, 13, false, "Funds");
    y += 34;
    const MockRow deals[] = {
        {"EURUSD 0.10", "1.08120  >  1.08460", "+$34.00", nullptr, nullptr},
        {"XAUUSD 0.05", "2318.40  >  2326.10", "+$38.50", nullptr, nullptr},
        {"GBPUSD 0.20", "1.26800  >  1.26390", "-$82.00", nullptr, nullptr},
        {"USDJPY 0.30", "155.210  >  155.640", "+$82.88", nullptr, nullptr},
        {"EURUSD 1.00", "1.08700  >  1.08620", "-$80.00", nullptr, nullptr},
        {"GBPUSD 0.40", "1.26100  >  1.26350", "+$100.00", nullptr, nullptr},
    };
    for (int i = 0; i < 6 && y + 80 < h; ++i, y += 85) card(cr, w, y, 73, deals[i]);
    return;
  }
  if (page == 3) {
    const MockRow orders[] = {
        {"EURUSD 0.20  Buy limit", "Price 1.08200     Now 1.08634", nullptr, "Modify", "Cancel"},
        {"XAUUSD 0.05  Sell limit", "Price 2345.00     Now 2328.23", nullptr, "Modify", "Cancel"},
        {"USDJPY 0.10  Buy stop", "Price 155.900     Now 155.312", nullptr, "Modify", "Cancel"},
    };
    for (int i = 0; i < 3 && y + 140 < h; ++i, y += 150) card(cr, w, y, 138, orders[i]);
    return;
  }
  const MockRow positions[] = {
      {"EURUSD 0.50", "1.08450  >  1.08540", "+$45.00", "SL/TP", "Close"},
      {"XAUUSD 0.10", "2331.20  >  2329.97", "-$12.30", "SL/TP", "Close"},
      {"GBPUSD 0.20", "1.26310  >  1.26535", "+$45.00", "SL/TP", "Close"},
      {"USDJPY 0.30", "155.820  >  155.757", "-$12.13", "SL/TP", "Close"},
  };
  for (int i = 0; i < 4 && y + 140 < h; ++i, y += 150) card(cr, w, y, 138, positions[i]);
}

}  // namespace

bool drawTradeGuideArtwork(const std::string& dir, const PngWriter& png) {
  bool ok = true;
  ok &= png(dir, "icon_trade_unlogin_bg_1", 375, 420, [](cairo_t* cr) { unloginBackground(cr, 375, 420); });
  ok &= png(dir, "icon_trade_unlogin_logo", 162, 23, logo);
  ok &= png(dir, "icon_trade_unlogin_bg_text", 150, 21, bonusTitle);
  ok &= png(dir, "icon_trade_unlogin_coins", 158, 152, coins);
  for (int page = 1; page <= 4; ++page) {
    const std::string n = std::to_string(page) + ".jpg";
    ok &= writeJpeg(dir, "trade-2208-" + n, 414, 736, [page](cairo_t* cr) { tradePage(cr, 414, 736, 20, page); });
    ok &= writeJpeg(dir, "trade-2688-" + n, 414, 896, [page](cairo_t* cr) { tradePage(cr, 414, 896, 44, page); });
  }
  return ok;
}

}  // namespace artwork
