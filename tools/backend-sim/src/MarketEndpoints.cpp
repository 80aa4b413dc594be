// The market service: the symbol catalogue, quote pages and prices, contract specifications,
// K-line history and the watch list.
#include "CalendarBars.h"
#include "Envelope.h"
#include "MarketRecords.h"
#include "RestApi.h"
#include "ServerTexts.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace sim {

namespace json = boost::json;

namespace {

json::object symbolModel(Call& c, const Symbol& s) {
  const Quote q = c.world.quoteOf(s, c.world.lastTickMs(), callersPriceGroup(c));
  json::object o{{"symbolCode", s.code}, {"symbol", s.code}, {"desc", s.desc}, {"categoryCode", s.category},
                 {"ask", q.ask},         {"bid", q.bid},     {"digits", s.digits}, {"tradeOpen", s.tradeOpen},
                 {"tickSize", decimalText(1, s.digits)}, {"priceScale", s.digits}};
  // Yesterday's close opens today's bar, whose high and low hold every tick sent since the day opened.
  const Bar today = c.world.today(s);
  o["yc"] = today.open;
  o["h"] = today.high;
  o["l"] = today.low;
  // The quote's time, as a push carries it, so a row shows it before the next tick; a closed
  // market's row keeps none.
  if (s.tradeOpen) o["t"] = q.timeMs;
  if (textParam(c.params, "openTimeSharingDiagram") == "1") {
    json::array line;
    for (const Bar& b : c.world.bars(s, 60, 0, 30))
      line.push_back(json::object{{"o", b.open}, {"h", b.high}, {"l", b.low}, {"c", b.close}, {"t", b.timeMs}});
    o["selectKlineCache"] = std::move(line);
  }
  return o;
}

// The day's change against the previous close, in percent; 0 without a previous close.
double changeOf(Call& c, const Symbol& s) {
  const double yc = std::strtod(c.world.today(s).open.c_str(), nullptr);
  const double bid = std::strtod(c.world.quoteOf(s, c.world.lastTickMs(), callersPriceGroup(c)).bid.c_str(), nullptr);
  return yc > 0 ? (bid - yc) / yc : 0;
}

double volumeOf(Call& c, const Symbol& s) {
  return double(c.world.today(s).volume);
}

// The share list's sort fields; any other text keeps catalogue order.
void sortForPage(Call& c, std::vector<const Symbol*>& list, const std::string& field) {
  auto by = [&](auto key, bool descending) {
    std::stable_sort(list.begin(), list.end(), [&](const Symbol* a, const Symbol* b) {
      return descending ? key(*a) > key(*b) : key(*a) < key(*b);
    });
  };
  auto change = [&](const Symbol& s) { return changeOf(c, s); };
  auto volume = [&](const Symbol& s) { return volumeOf(c, s); };
  if (field == "RISE_FALL_DESC") by(change, true);
  else if (field == "RISE_FALL_ASC") by(change, false);
  else if (field == "VOLUME" || field == "AMOUNT") by(volume, true);
}

std::int64_t periodSeconds(const std::string& code) {
  static const std::pair<const char*, std::int64_t> periods[] = {
      {"M1", 60},      {"M5", 300},     {"M15", 900},     {"M30", 1800}, {"H1", 3600},
      {"H4", 14400},   {"D1", 86400},   {"W1", 604800},   {"MN", 2592000},
      // the chart-period codes the client sends
      {"MINUTE1", 60}, {"MINUTE5", 300}, {"MINUTE15", 900}, {"MINUTE30", 1800}, {"MINUTE60", 3600},
      {"HOUR4", 14400}, {"DAY", 86400}, {"WEEK", 604800}, {"MONTH", 2592000}};
  for (const auto& [name, seconds] : periods)
    if (code == name) return seconds;
  if (!code.empty() && code.size() < 9 && code.find_first_not_of("0123456789") == std::string::npos) {
    const std::int64_t n = std::stoll(code);
    if (n >= 60 && n <= 2592000) return n;
  }
  return 0;
}

}  // namespace

void addMarketEndpoints(Router& r) {
  r.add("GET", "/symbol/category/list", false, [](Call& c) {
    json::array list;
    for (const auto& cat : c.world.categories()) {
      json::array symbols;
      for (const auto& s : c.world.symbols())
        if (s.category == cat.code) symbols.push_back(symbolModel(c, s));
      list.push_back(json::object{{"categoryCode", cat.code}, {"categoryName", serverText(c.http, cat.name)},
                                  {"symbolList", std::move(symbols)}, {"selectFlag", false}});
    }
    return ok(std::move(list));
  });
  r.add("GET", "/market/symbol/page", false, [](Call& c) {
    const std::string category = textParam(c.params, "categoryCode");
    const std::string code = textParam(c.params, "symbolCode");
    const std::string industry = textParam(c.params, "industryCode");
    std::vector<const Symbol*> picked;
    for (const auto& s : c.world.symbols())
      if ((category.empty() || s.category == category) && (code.empty() || s.code.find(code) != std::string::npos) &&
          (industry.empty() || s.industry == industry))
        picked.push_back(&s);
    sortForPage(c, picked, textParam(c.params, "orderByFiled"));
    json::array all;
    for (const Symbol* s : picked) all.push_back(symbolModel(c, *s));
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
  r.add("GET", "/market/symbol/price", false, [](Call& c) {
    json::array list;
    std::stringstream ss(textParam(c.params, "symbolCodeList"));
    std::string code;
    while (std::getline(ss, code, ','))
      if (const Symbol* s = c.world.symbol(code)) list.push_back(symbolModel(c, *s));
    return ok(std::move(list));
  });
  r.add("GET", "/trade/symbol/info", false, [](Call& c) {
    const Symbol* s = c.world.symbol(textParam(c.params, "symbolCode"));
    if (!s) return envelope(kCodeBadRequest, "unknown symbol");
    return ok(symbolInfoJson(c.world, *s, callersAccount(c)));
  });
  r.add("GET", "/market/kLine", false, [](Call& c) {
    const Symbol* s = c.world.symbol(textParam(c.params, "symbolCode"));
    if (!s) return envelope(kCodeBadRequest, "unknown symbol");
    const std::int64_t period = periodSeconds(textParam(c.params, "type"));
    if (period == 0) return envelope(kCodeBadRequest, "unknown period");
    // The cursor travels as a double of milliseconds; fractions are dropped.
    std::int64_t cursor = 0;
    const std::string cursorText = textParam(c.params, "cursor");
    if (!cursorText.empty()) {
      char* end = nullptr;
      const double v = std::strtod(cursorText.c_str(), &end);
      if (end == cursorText.c_str() || *end != '\0' || !(v >= 0 && v < 1e15)) return envelope(kCodeBadRequest, "bad cursor");
      cursor = static_cast<std::int64_t>(v);
    }
    json::array bars;
    for (const Bar& b : calendarBars(c.world, *s, period, cursor, 200))
      bars.push_back(json::object{{"t", b.timeMs}, {"o", b.open}, {"h", b.high}, {"l", b.low}, {"c", b.close}, {"f", b.volume}});
    return ok(std::move(bars));
  });
  // A visitor sees the broker's suggested symbols; a member his own list.
  r.add("GET", "/market/watchlist", false, [](Call& c) {
    static const std::vector<std::string> suggested = {"EURUSD", "GBPUSD", "XAUUSD", "BTCUSD", "US30"};
    json::array list;
    for (const auto& code : c.user ? c.user->watchlist : suggested)
      if (const Symbol* s = c.world.symbol(code)) list.push_back(symbolModel(c, *s));
    return ok(std::move(list));
  });
  r.add("PUT", "/market/watchlist/update", true, [](Call& c) {
    std::vector<std::string> codes;
    std::stringstream ss(textParam(c.params, "watchlist"));
    std::string code;
    while (std::getline(ss, code, ',')) {
      if (code.empty()) continue;
      if (!c.world.symbol(code)) return envelope(kCodeBadRequest, "unknown symbol " + code);
      codes.push_back(code);
    }
    c.user->watchlist = std::move(codes);
    return ok();
  });
}

}  // namespace sim
