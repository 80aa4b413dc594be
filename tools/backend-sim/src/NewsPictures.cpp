// What the headline is about decides the scene; the story's id turns the colours, moves the scene
// within the part of the picture that a cropped thumbnail keeps, and picks the chart.
#include "NewsPictures.h"

#include "MarketMotifs.h"
#include "NewsStories.h"
#include "PersonPictures.h"
#include "PictureText.h"
#include "artwork/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sim {

namespace newspictures {

using namespace pictures;

enum class Scene { Coin, Gold, Silver, Oil, Gas, Bank, Chip, Candles, Plane, Car };

struct Subject {
  const char* code;
  Scene scene;
  const char* glyph;   // the coin's face
  const char* symbol;  // the market named on the picture; empty for none
  unsigned from, to;
  unsigned face, rim, ink;  // the coin's colours
};

constexpr unsigned kGoldFace = 0xFFD54F, kGoldRim = 0xF5B700, kGoldInk = 0xB07C04;

const std::array<Subject, 23>& subjects() {
  static const std::array<Subject, 23> list = {{
      {"BTC", Scene::Coin, "₿", "BTCUSD", 0x2A1A00, 0xF7931A, 0xFFB74D, 0xF57C00, 0xFFFFFF},
      {"ETH", Scene::Coin, "Ξ", "ETHUSD", 0x1E1B4B, 0x6366F1, 0xC7D2FE, 0x818CF8, 0x312E81},
      {"STABLE", Scene::Coin, "$", "", 0x053B32, 0x26A17B, 0xB2F5E0, 0x26A17B, 0x065F46},
      {"CRYPTO", Scene::Chip, "", "", 0x0B1E3F, 0x7C3AED, 0, 0, 0},
      {"CHF", Scene::Coin, "Fr", "", 0x4A0D0D, 0xE53935, 0xFFFFFF, 0xE53935, 0xC62828},
      {"AUD", Scene::Coin, "A$", "AUDUSD", 0x053B3B, 0x00A3B4, kGoldFace, kGoldRim, kGoldInk},
      {"CAD", Scene::Coin, "C$", "", 0x3B0A0A, 0xD32F2F, 0xFFCDD2, 0xD32F2F, 0x8E0000},
      {"NZD", Scene::Coin, "NZ$", "", 0x101820, 0x37474F, 0xE0F2F1, 0x26A69A, 0x004D40},
      {"EUR", Scene::Coin, "€", "EURUSD", 0x0B2A6F, 0x2F6BEA, 0xFFE082, 0xFFC107, 0x0B2A6F},
      {"JPY", Scene::Coin, "¥", "USDJPY", 0x3A0D1E, 0xC2185B, 0xFFFFFF, 0xE91E63, 0xAD1457},
      {"GBP", Scene::Coin, "£", "GBPUSD", 0x2A0B3B, 0x7B1FA2, 0xE1BEE7, 0x9C27B0, 0x4A148C},
      {"SILVER", Scene::Silver, "", "XAGUSD", 0x263238, 0x78909C, 0, 0, 0},
      {"COPPER", Scene::Coin, "Cu", "", 0x3E1A0A, 0xB8612E, 0xF0A070, 0xB8612E, 0x5D2A0C},
      {"GOLD", Scene::Gold, "", "XAUUSD", 0x5A3B00, 0xC78A00, 0, 0, 0},
      {"OIL", Scene::Oil, "", "", 0x3B1E0E, 0x8A4B21, 0, 0, 0},
      {"GAS", Scene::Gas, "", "", 0x0F2F3A, 0x1B6F8A, 0, 0, 0},
      {"TECH", Scene::Chip, "", "NAS100", 0x06263F, 0x0F5C8C, 0, 0, 0},
      {"CARS", Scene::Car, "", "TSLA", 0x1F2933, 0x52606D, 0, 0, 0},
      {"AIR", Scene::Plane, "", "", 0x0B3C5D, 0x3FA7D6, 0, 0, 0},
      {"STOCKS", Scene::Candles, "", "US30", 0x0D3B2E, 0x1F8A64, 0, 0, 0},
      {"RATES", Scene::Bank, "", "", 0x1B2B5A, 0x3A5BA8, 0, 0, 0},
      {"USD", Scene::Coin, "$", "", 0x0D3B2E, 0x2E7D32, kGoldFace, kGoldRim, kGoldInk},
      {"FX", Scene::Coin, "€", "", 0x102A43, 0x486581, kGoldFace, kGoldRim, kGoldInk},
  }};
  return list;
}

const Subject* subject(std::string_view code) {
  for (const auto& s : subjects())
    if (code == s.code) return &s;
  return nullptr;
}

// The headline's subject: crypto first, then a named currency, a market, a sector, then the
// dollar, so "Canadian dollar slips with oil" is about the Canadian dollar.
const char* subjectOf(std::string_view headline) {
  static constexpr std::pair<const char*, const char*> kWords[] = {
      {"Bitcoin", "BTC"}, {"bitcoin", "BTC"}, {"Ether", "ETH"}, {"Stablecoin", "STABLE"}, {"rypto", "CRYPTO"},
      {"tokens", "CRYPTO"}, {"Exchange", "CRYPTO"}, {"Swiss franc", "CHF"}, {"Australian dollar", "AUD"},
      {"Canadian dollar", "CAD"}, {"New Zealand dollar", "NZD"}, {"Emerging", "FX"}, {"Euro ", "EUR"},
      {"EURUSD", "EUR"}, {"Yen", "JPY"}, {"USDJPY", "JPY"}, {"yen", "JPY"}, {"Sterling", "GBP"}, {"GBPUSD", "GBP"},
      {"Silver", "SILVER"}, {"Copper", "COPPER"}, {"Gold", "GOLD"}, {"Oil", "OIL"}, {"gas", "GAS"}, {"Tech", "TECH"},
      {"Carmakers", "CARS"}, {"Airline", "AIR"}, {"Bond", "RATES"}, {"stocks", "STOCKS"}, {"Wall Street", "STOCKS"},
      {"Index", "STOCKS"}, {"markets", "STOCKS"}, {"Markets", "STOCKS"}, {"bank", "RATES"}, {"Dollar", "USD"},
      {"dollar", "USD"}};
  for (const auto& [word, code] : kWords)
    if (headline.find(word) != std::string_view::npos) return code;
  return "FX";
}

// Which way the story's market went, from its headline: -1 down, 1 up, 0 flat.
double trendOf(std::string_view headline) {
  for (const char* down : {"slips", "slide", "lower", "weakens", "falls", "ease", "pulls back", "trimmed", "sell less",
                           "tighten"})
    if (headline.find(down) != std::string_view::npos) return -0.7;
  for (const char* up : {"higher", "gains", "rises", "climbs", "jumps", "rally", "rebound", "lead", "inflows", "grows",
                         "recover", "firms", "in demand", "tracks"})
    if (headline.find(up) != std::string_view::npos) return 0.7;
  return 0.1;
}

void plane(cairo_t* cr, double x, double y, double s) {
  rgb(cr, 0xFFFFFF);
  artwork::polygon(cr, {{x, y + s * 0.45}, {x + s * 0.85, y + s * 0.35}, {x + s, y + s * 0.42}, {x + s * 0.85, y + s * 0.5}});
  cairo_fill(cr);
  artwork::polygon(cr, {{x + s * 0.35, y + s * 0.4}, {x + s * 0.55, y}, {x + s * 0.68, y}, {x + s * 0.6, y + s * 0.38}});
  cairo_fill(cr);
  artwork::polygon(cr, {{x + s * 0.4, y + s * 0.47}, {x + s * 0.62, y + s * 0.85}, {x + s * 0.72, y + s * 0.85},
                        {x + s * 0.62, y + s * 0.46}});
  cairo_fill(cr);
  artwork::polygon(cr, {{x + s * 0.02, y + s * 0.44}, {x + s * 0.06, y + s * 0.2}, {x + s * 0.14, y + s * 0.2},
                        {x + s * 0.16, y + s * 0.42}});
  cairo_fill(cr);
}

void car(cairo_t* cr, double x, double y, double s) {
  artwork::roundedRect(cr, x, y + s * 0.3, s, s * 0.28, s * 0.08);
  rgb(cr, 0xE53935);
  cairo_fill(cr);
  artwork::polygon(cr, {{x + s * 0.2, y + s * 0.31}, {x + s * 0.32, y + s * 0.08}, {x + s * 0.7, y + s * 0.08},
                        {x + s * 0.84, y + s * 0.31}});
  cairo_fill(cr);
  rgb(cr, 0xBBDEFB);
  artwork::polygon(cr, {{x + s * 0.27, y + s * 0.29}, {x + s * 0.35, y + s * 0.13}, {x + s * 0.5, y + s * 0.13},
                        {x + s * 0.5, y + s * 0.29}});
  cairo_fill(cr);
  artwork::polygon(cr, {{x + s * 0.54, y + s * 0.29}, {x + s * 0.54, y + s * 0.13}, {x + s * 0.67, y + s * 0.13},
                        {x + s * 0.77, y + s * 0.29}});
  cairo_fill(cr);
  for (double k : {0.22, 0.78}) {
    artwork::disc(cr, x + s * k, y + s * 0.58, s * 0.12, 0x212121);
    artwork::disc(cr, x + s * k, y + s * 0.58, s * 0.05, 0xB0BEC5);
  }
}

// The subject's scene in a box of height s with its left edge at x (the scene is about 1.4 s wide).
void scene(cairo_t* cr, const Subject& sub, double x, double y, double s) {
  switch (sub.scene) {
    case Scene::Coin:
      coin(cr, x + s * 0.5, y + s * 0.5, s * 0.42, sub.glyph, sub.face, sub.rim, sub.ink);
      coin(cr, x + s * 1.12, y + s * 0.72, s * 0.24, sub.glyph, sub.face, sub.rim, sub.ink);
      break;
    case Scene::Gold: goldStack(cr, x, y + s * 0.55, s * 0.62); break;
    case Scene::Silver: goldStack(cr, x, y + s * 0.55, s * 0.62, true); break;
    case Scene::Oil:
      oilBarrel(cr, x + s * 0.1, y + s * 0.05, s * 0.85);
      oilBarrel(cr, x + s * 0.75, y + s * 0.25, s * 0.7);
      break;
    case Scene::Gas: flame(cr, x + s * 0.25, y + s * 0.05, s * 0.9); break;
    case Scene::Bank: bank(cr, x + s * 0.1, y + s * 0.05, s * 0.95); break;
    case Scene::Chip: chip(cr, x + s * 0.25, y + s * 0.15, s * 0.7); break;
    case Scene::Candles: candles(cr, x, y, s * 1.4, s, 77u + unsigned(s), 0.8, 1, 0xFFFFFF, 0xFFCDD2); break;
    case Scene::Plane: plane(cr, x, y + s * 0.1, s * 1.3); break;
    case Scene::Car: car(cr, x, y + s * 0.15, s * 1.3); break;
  }
}

unsigned turned(unsigned v, int id) {
  // A story's own shade of the subject's colours: lighter or darker by its id.
  const double k = 0.75 + 0.125 * (id % 5);
  auto channel = [k](unsigned c) { return unsigned(std::min(255.0, c * k)); };
  return channel(v >> 16 & 255) << 16 | channel(v >> 8 & 255) << 8 | channel(v & 255);
}

void draw(cairo_t* cr, double w, double h, const Subject& sub, int id, double trend) {
  // Each choice takes its own bits of the story's number, so stories of one subject part ways.
  const std::uint32_t bits = std::uint32_t(id) * 2654435761u;
  const int place = int(bits >> 8) % 3, chart = int(bits >> 12) % 3, shade = int(bits >> 16) % 5;
  const bool turn = (bits >> 20) & 1;
  gradient(cr, w, h, turned(turn ? sub.to : sub.from, shade), turned(turn ? sub.from : sub.to, shade + 2));
  const std::uint32_t seed = 31u * unsigned(id) + 5u;
  // The chart behind: candles, a line or both.
  if (chart != 1) candles(cr, 0, h * 0.15, w, h * 0.75, seed, trend, chart == 0 ? 0.3 : 0.18);
  if (chart != 0) priceLine(cr, 0, h * 0.2, w, h * 0.65, seed, trend, 1, trend < 0 ? 0xFF8A80 : 0xB9F6CA);
  // The scene within the middle seven tenths, which a square-ish thumbnail keeps: left, middle
  // or right of it by the story.
  const double s = h * (0.46 + 0.06 * ((bits >> 24) % 2));
  const double x = w * 0.17 + (w * 0.66 - s * 1.4) * (place / 2.0), y = h * (0.22 + 0.06 * ((bits >> 28) % 2));
  scene(cr, sub, x, y, s);
  // A darker band at the foot, as photographs of the wire carry, and the market's name.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.7, 0, h);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.35);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (*sub.symbol) pill(cr, sub.symbol, w * 0.17, h * 0.08, h * 0.05, 0x0B1220, 0xFFFFFF);
}

}  // namespace newspictures

std::string newsPictureName(std::string_view headline, long long id) {
  return std::string("NEWS-") + newspictures::subjectOf(headline) + "-" + std::to_string(id) + ".png";
}

bool drawNewsPicture(cairo_t* cr, double w, double h, std::string_view code, long long id) {
  const auto* sub = newspictures::subject(code);
  if (!sub) return false;
  // A story of the world takes its headline's direction; any other number a gentle rise.
  const double trend = id >= 1 && id <= kNewsArticles ? newspictures::trendOf(newsHeadline(id)) : 0.2;
  newspictures::draw(cr, w, h, *sub, int(std::abs(id) % 1000), trend);
  return true;
}

}  // namespace sim
