// The guide's captions sit at fixed places of the screen (scaled with its width, one set of places
// per screen shape), so each screenshot is laid out around them: what a caption names is lit just
// beside it, and a pointer runs to it from a point every language's caption covers.

#include "TradeGuideScreens.h"
#include "GuideArtwork.h"
#include "Shapes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace artwork {

namespace {

constexpr double kW = 414;
constexpr double kCardH = 112;   // a position or order card
constexpr double kCardGap = 10;
constexpr double kDealH = 64;    // a closed deal

// Where the guide's captions start on one screen shape (their tops, in screenshot points).
struct Shape {
  double h, top;  // picture height, status bar
  double fund, next1;
  double tab, product, button, close, next2;  // pages 2 and 3 share their places
  double next3;                                // but for page 3's "next step" on the tall shape
  double closed, deal;
};
constexpr Shape k2208{736, 20, 230, 500, 135, 420, 495, 565, 650, 650, 155, 440};
constexpr Shape k2688{896, 44, 260, 600, 150, 450, 520, 590, 680, 720, 185, 470};

double advance(cairo_t* cr, double size, bool bold, const char* s) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s, &e);
  return e.x_advance;
}

// Figures end on one edge, as the app sets them.
void textRight(cairo_t* cr, double right, double y, double size, bool bold, const char* s) {
  sansText(cr, right - advance(cr, size, bold, s), y, size, bold, s);
}

void textCentre(cairo_t* cr, double centre, double y, double size, bool bold, const char* s) {
  sansText(cr, centre - advance(cr, size, bold, s) / 2, y, size, bold, s);
}

void blueBand(cairo_t* cr, double height) {
  cairo_rectangle(cr, 0, 0, kW, height);
  fillLinear(cr, 0, 0, kW, 0, {0.06, 0.13, 0.31}, {0.12, 0.31, 0.82});
}

// The capital card as the tab opens; the figures agree with the positions below (balance
// $10,180.23 plus their profit).
constexpr double kSwitchX = kW - 45, kSwitchDy = 80, kSwitchR = 16;
double fullCard(cairo_t* cr, double top, double bottom) {
  blueBand(cr, bottom);
  setHex(cr, 0xFFFFFF);
  sansText(cr, 15, top + 30, 17, true, "Live account");
  setHex(cr, 0xFFFFFF, 0.7);
  sansText(cr, 15, top + 60, 12, false, "Equity (USD)");
  setHex(cr, 0xFFFFFF);
  sansText(cr, 15, top + 95, 30, true, "$10,245.80");
  // The account switch: two opposed arrows in a round button.
  disc(cr, kSwitchX, top + kSwitchDy, kSwitchR, 0xFFFFFF, 0.18);
  pen(cr, 0xFFFFFF, 1.8);
  const double cy = top + kSwitchDy;
  polyline(cr, {{kSwitchX - 7, cy - 4}, {kSwitchX + 7, cy - 4}, {kSwitchX + 3, cy - 8}});
  polyline(cr, {{kSwitchX + 7, cy + 4}, {kSwitchX - 7, cy + 4}, {kSwitchX - 3, cy + 8}});
  cairo_stroke(cr);
  const char* labels[] = {"Margin", "Free margin", "Profit"};
  const char* values[] = {"$46.41", "$10,199.39", "+$65.57"};
  const double xs[] = {15, 125, 250};
  for (int i = 0; i < 3; ++i) {
    setHex(cr, 0xFFFFFF, 0.7);
    sansText(cr, xs[i], top + 132, 11, false, labels[i]);
    setHex(cr, i == 2 ? 0x7CF2B0 : 0xFFFFFF);
    sansText(cr, xs[i], top + 152, 14, true, values[i]);
  }
  return bottom;
}

// The card folded to one line, as it is once the list has scrolled; short enough that the page
// titles end well above the title caption.
double foldedCard(cairo_t* cr, const Shape& s) {
  const double bottom = std::min(s.top + 56, s.tab - 62);
  blueBand(cr, bottom);
  setHex(cr, 0xFFFFFF);
  sansText(cr, 15, bottom - 14, 17, true, "$10,245.80");
  setHex(cr, 0xFFFFFF, 0.7);
  sansText(cr, 120, bottom - 14, 12, false, "Profit  +$65.57");
  return bottom;
}

double tabCentre(int i) { return kW / 6 + i * kW / 3; }

// The three page titles on a white band from `y`; returns the band's bottom.
double tabs(cairo_t* cr, double y, int selected) {
  setHex(cr, 0xFFFFFF);
  cairo_rectangle(cr, 0, y, kW, 48);
  cairo_fill(cr);
  const char* titles[] = {"Positions", "Pending", "History"};
  for (int i = 0; i < 3; ++i) {
    setHex(cr, i == selected ? 0x0F171B : 0x8A9099);
    textCentre(cr, tabCentre(i), y + 30, 15, i == selected, titles[i]);
  }
  fillRoundedRect(cr, tabCentre(selected) - 14, y + 38, 28, 3, 1.5, 0x1F4FD1);
  return y + 48;
}

// One card of the Trade tab's lists: what it is, its prices, its figure and the buttons it offers.
struct MockRow {
  const char* title;
  std::string prices;
  const char* figure;  // none on a pending order
  const char* left;    // outlined button, or none
  const char* right;   // filled button, or none
};

constexpr double kLeftButtonX = kW - 168, kRightButtonX = kW - 89, kButtonW = 64;

void card(cairo_t* cr, double y, double h, const MockRow& row) {
  fillRoundedRect(cr, 10, y, kW - 20, h, 8, 0xFFFFFF);
  setHex(cr, 0x0F171B);
  sansText(cr, 25, y + 26, 15, true, row.title);
  if (row.figure) {
    setHex(cr, row.figure[0] == '-' ? 0xF0465A : 0x1FB26B);
    textRight(cr, kW - 25, y + 26, 15, true, row.figure);
  }
  setHex(cr, 0x8A9099);
  sansText(cr, 25, y + 50, 12, false, row.prices.c_str());
  if (row.right) {
    fillRoundedRect(cr, kRightButtonX, y + h - 34, kButtonW, 26, 4, 0x1F4FD1);
    setHex(cr, 0xFFFFFF);
    textCentre(cr, kRightButtonX + kButtonW / 2, y + h - 16, 12, true, row.right);
  }
  if (row.left) {
    setHex(cr, 0x0F171B, 0.6);
    cairo_set_line_width(cr, 1);
    roundedRect(cr, kLeftButtonX, y + h - 34, kButtonW, 26, 4);
    cairo_stroke(cr);
    textCentre(cr, kLeftButtonX + kButtonW / 2, y + h - 16, 12, false, row.left);
  }
}

// One price a symbol on every page: the positions' current price is the orders' "Now".
struct Quote {
  const char* symbol;
  const char* now;
};
constexpr Quote kQuotes[] = {{"EURUSD", "1.08540"}, {"XAUUSD", "2329.97"}, {"GBPUSD", "1.26535"}, {"USDJPY", "155.757"}};

std::string now(const std::string& symbol) {
  for (const Quote& q : kQuotes)
    if (symbol == q.symbol) return q.now;
  return "--";
}

std::string held(const char* open, const char* symbol) { return std::string(open) + "  >  " + now(symbol); }
std::string pending(const char* price, const char* symbol) {
  return "Price " + std::string(price) + "     Now " + now(symbol);
}

// Each profit follows from its lots and prices (contract 100,000, gold 100).
const MockRow kPositions[] = {
    {"EURUSD 0.50", held("1.08450", "EURUSD"), "+$45.00", "SL/TP", "Close"},
    {"XAUUSD 0.10", held("2331.20", "XAUUSD"), "-$12.30", "SL/TP", "Close"},
    {"GBPUSD 0.20", held("1.26310", "GBPUSD"), "+$45.00", "SL/TP", "Close"},
    {"USDJPY 0.30", held("155.820", "USDJPY"), "-$12.13", "SL/TP", "Close"},
    {"EURUSD 0.10", held("1.08600", "EURUSD"), "-$6.00", "SL/TP", "Close"},
    {"GBPUSD 0.10", held("1.26475", "GBPUSD"), "+$6.00", "SL/TP", "Close"},
};
// Limits wait on the better side of the price, stops on the worse.
const MockRow kOrders[] = {
    {"EURUSD 0.20  Buy limit", pending("1.08200", "EURUSD"), nullptr, "Modify", "Cancel"},
    {"XAUUSD 0.05  Sell limit", pending("2345.00", "XAUUSD"), nullptr, "Modify", "Cancel"},
    {"USDJPY 0.10  Buy stop", pending("155.900", "USDJPY"), nullptr, "Modify", "Cancel"},
    {"GBPUSD 0.10  Sell stop", pending("1.25800", "GBPUSD"), nullptr, "Modify", "Cancel"},
    {"EURUSD 0.30  Sell limit", pending("1.09100", "EURUSD"), nullptr, "Modify", "Cancel"},
    {"XAUUSD 0.02  Buy limit", pending("2300.00", "XAUUSD"), nullptr, "Modify", "Cancel"},
};
const MockRow kDeals[] = {
    {"EURUSD 0.10", "1.08120  >  1.08460", "+$34.00", nullptr, nullptr},
    {"XAUUSD 0.05", "2318.40  >  2326.10", "+$38.50", nullptr, nullptr},
    {"GBPUSD 0.20", "1.26800  >  1.26390", "-$82.00", nullptr, nullptr},
    {"USDJPY 0.30", "155.210  >  155.640", "+$82.88", nullptr, nullptr},
};

struct Light {
  double x, y, w, h, r;
};

// Dims the page but for `lights`, which get a thin white edge.
void dim(cairo_t* cr, double h, const std::vector<Light>& lights) {
  cairo_rectangle(cr, 0, 0, kW, h);
  for (const Light& l : lights) roundedRect(cr, l.x, l.y, l.w, l.h, l.r);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setHex(cr, 0x000000, 0.62);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setHex(cr, 0xFFFFFF, 0.9);
  cairo_set_line_width(cr, 1.2);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  for (const Light& l : lights) {
    roundedRect(cr, l.x, l.y, l.w, l.h, l.r);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A line from under a caption to what it names, ending in a dot.
void pointer(cairo_t* cr, std::initializer_list<Point> points) {
  pen(cr, 0xFFFFFF, 1.5);
  polyline(cr, points);
  cairo_stroke(cr);
  const Point end = *(points.end() - 1);
  circle(cr, end.x, end.y, 3);
  cairo_fill(cr);
}

// The captions under the card may run to three lines: the blue band reaches below them, and the
// list leaves the "next step" caption's line free.
void page1(cairo_t* cr, const Shape& s) {
  const double bottom = fullCard(cr, s.top, std::max(s.top + 190, s.fund + 80));
  double y = tabs(cr, bottom, 0) + 10;
  for (const MockRow& row : kPositions) {
    if (y + kCardH > s.next1 - 4 && y < s.next1 + 40) y = s.next1 + 40;
    if (y > s.h) break;
    card(cr, y, kCardH, row);
    y += kCardH + kCardGap;
  }
  const double figures = s.top + 164;
  const double sw = s.top + kSwitchDy;
  dim(cr, s.h, {{6, s.top + 42, kSwitchX - 30 - 6, figures - s.top - 42, 10},
                {kSwitchX - kSwitchR - 5, sw - kSwitchR - 5, 2 * kSwitchR + 10, 2 * kSwitchR + 10, kSwitchR + 5}});
  // The equity caption is centred a quarter across; the switch caption keeps to the right edge.
  pointer(cr, {{118, s.fund + 10}, {118, figures + 3}});
  pointer(cr, {{kSwitchX, s.fund + 10}, {kSwitchX, sw + kSwitchR + 8}});
}

// Pages 2 and 3: the list's second card sits just above the "tap" caption, its buttons above the
// captions for them; the first card fills the room under the title caption, the rest follow the
// "next step" caption.
void listPage(cairo_t* cr, const Shape& s, int tab, const MockRow (&rows)[6]) {
  const double band = foldedCard(cr, s);
  tabs(cr, band, tab);
  const double lit = s.product - 12 - kCardH;
  double y = lit - kCardGap - kCardH;
  for (const MockRow& row : rows) {
    if (y > s.h) break;
    card(cr, y, kCardH, row);
    y += kCardH + kCardGap;
    // The captions below the lit card cover no other card: the list goes on under the last one.
    if (y > lit) y = std::max(y, (tab == 0 ? s.next2 : s.next3) + 40);
  }
  const double tabX = tabCentre(tab);
  dim(cr, s.h, {{tabX - 52, band + 4, 104, 40, 10}, {6, lit - 4, kW - 12, kCardH + 8, 10}});
  const double below = lit + kCardH + 7;
  // The title caption: a quarter across on page 2, centred on page 3.
  const double from = tab == 0 ? kW / 4 : kW / 2;
  pointer(cr, {{from, s.tab + 10}, {tabX, band + 47}});
  pointer(cr, {{60, s.product + 10}, {60, below}});
  // The buttons' caption keeps to the left half: the line leaves it sideways, clear of the one above.
  // The close caption may be two characters wide against the right edge: its line keeps close to it.
  const double left = kLeftButtonX + kButtonW / 2, right = kRightButtonX + kButtonW - 9;
  pointer(cr, {{120, s.button + 14}, {left, s.button + 14}, {left, below}});
  pointer(cr, {{right, s.close + 10}, {right, below}});
}

void page4(cairo_t* cr, const Shape& s) {
  const double band = foldedCard(cr, s);
  tabs(cr, band, 2);
  // The two history lists' switch sits under their captions, which may run to three lines.
  const double seg = s.closed + 80;
  fillRoundedRect(cr, 15, seg, kW - 30, 30, 15, 0xE6E9EF);
  fillRoundedRect(cr, 18, seg + 3, kW / 2 - 21, 24, 12, 0xFFFFFF);
  setHex(cr, 0x0F171B);
  textCentre(cr, kW / 4 + 8, seg + 20, 13, true, "Closed");
  setHex(cr, 0x8A9099);
  textCentre(cr, kW * 3 / 4 - 8, seg + 20, 13, false, "Funds");
  const double lit = s.deal - 20 - kDealH;
  card(cr, seg + 40, kDealH, kDeals[0]);
  card(cr, lit, kDealH, kDeals[1]);
  // Nothing under the two buttons at the bottom.
  double y = s.deal + 60;
  for (int i = 2; i < 4 && y + kDealH < s.h - 180; ++i, y += kDealH + kCardGap) card(cr, y, kDealH, kDeals[i]);
  dim(cr, s.h, {{11, seg - 4, kW - 22, 38, 19}, {6, lit - 4, kW - 12, kDealH + 8, 10}});
  pointer(cr, {{120, s.closed + 20}, {120, seg - 6}});
  pointer(cr, {{310, s.closed + 20}, {310, seg - 6}});
  pointer(cr, {{kW / 2, s.deal + 8}, {kW / 2, lit + kDealH + 6}});
}

void tradePage(cairo_t* cr, const Shape& s, int page) {
  setHex(cr, 0xF3F5F8);
  cairo_paint(cr);
  if (page == 1) page1(cr, s);
  else if (page == 2) listPage(cr, s, 0, kPositions);
  else if (page == 3) listPage(cr, s, 1, kOrders);
  else page4(cr, s);
}

}  // namespace

bool drawTradeGuideScreens(const std::string& dir) {
  bool ok = true;
  for (int page = 1; page <= 4; ++page) {
    const std::string n = std::to_string(page) + ".jpg";
    ok &= writeJpeg(dir, "trade-2208-" + n, kW, k2208.h, [page](cairo_t* cr) { tradePage(cr, k2208, page); });
    ok &= writeJpeg(dir, "trade-2688-" + n, kW, k2688.h, [page](cairo_t* cr) { tradePage(cr, k2688, page); });
  }
  return ok;
}

}  // namespace artwork
