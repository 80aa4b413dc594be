// Market movers: the rapid-fluctuation timeline (a new item every three minutes of the world's
// clock, newest first), the four rankings over the demo symbols, their categories, and the
// per-symbol push subscription of the timeline's bells. Plain answers over the demo world.
#include "Envelope.h"
#include "MarketRecords.h"
#include "RestApi.h"
#include "ServerTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kTrackingSlotMs = 3 * 60 * 1000;
constexpr std::int64_t kTrackingHistory = 100;  // items the timeline keeps

bool trackingSubscribed(const User* user, const std::string& symbol) {
  if (!user) return false;
  auto it = user->switches.find(symbolSwitchKey("MARKET_FLUCTUATION", symbol));
  return it != user->switches.end() && it->second == "ENABLE";
}

std::string trackingFraction(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

// The caller's price group (`group`) spreads a mover's prices as it spreads his quote lists.
json::object trackingRow(DemoWorld& world, const Symbol& s, std::int64_t timeMs, const std::string& group) {
  const Quote q = world.quoteOf(s, timeMs, group);
  return json::object{{"symbol", s.code}, {"bidPrice", q.bid}, {"askPrice", q.ask}, {"preClose", q.bid},
                      {"type", "SYMBOL"}};
}

// Item `k` of the timeline: the k-th three-minute slot since 1970.
json::object fluctuationItem(DemoWorld& world, const User* user, const std::string& group, std::int64_t k) {
  const auto& symbols = world.symbols();
  const Symbol& s = symbols[std::size_t(k % std::int64_t(symbols.size()))];
  // The move is the symbol's own over the day before the item, at the price it then had.
  const std::vector<Bar> day = world.bars(s, 3600, k * kTrackingSlotMs, 24);
  const double open = std::stod(day.front().open), close = std::stod(day.back().close);
  json::object row = trackingRow(world, s, k * kTrackingSlotMs, group);
  const std::int64_t bid = std::llround(close * std::pow(10.0, s.digits));
  row["bidPrice"] = day.back().close;
  row["askPrice"] = decimalText(bid + world.spreadOf(s, group), s.digits);
  row["preClose"] = day.front().open;
  row["id"] = std::to_string(k);
  row["direction"] = close < open ? "DOWN" : "UP";
  // A fall is a negative fraction, as the rankings write it.
  row["volatilityPercent"] = trackingFraction(open > 0 ? (close - open) / open : 0.0);
  row["createTime"] = double(k * kTrackingSlotMs);
  row["subscribeStatus"] = trackingSubscribed(user, s.code);
  row["sort"] = 0;
  return row;
}

struct TrackingStats {
  const Symbol* symbol;
  double change;  // over the last 24 hours, as a fraction
  std::int64_t volume;
  std::int64_t days;  // closes in a row that moved the same way as the last one
  json::array points;
};

TrackingStats trackingStats(DemoWorld& world, const Symbol& s) {
  TrackingStats st{&s, 0, 0, 0, {}};
  const auto hours = world.bars(s, 3600, 0, 24);
  if (!hours.empty()) {
    const double first = std::stod(hours.front().open), last = std::stod(hours.back().close);
    if (first != 0) st.change = (last - first) / first;
  }
  for (const auto& b : hours) {
    st.volume += b.volume;
    st.points.push_back(json::object{{"o", b.open}, {"h", b.high}, {"l", b.low}, {"c", b.close}, {"t", double(b.timeMs)}});
  }
  const auto days = world.bars(s, 86400, 0, 10);
  for (std::size_t i = days.size(); i-- > 0;) {
    const bool up = std::stod(days[i].close) >= std::stod(days[i].open);
    const bool lastUp = std::stod(days.back().close) >= std::stod(days.back().open);
    if (up != lastUp) break;
    ++st.days;
  }
  return st;
}

json::array trackingRanking(DemoWorld& world, const std::string& type, const std::string& category,
                            const std::string& group) {
  std::vector<TrackingStats> all;
  for (const auto& s : world.symbols())
    if (category.empty() || s.category == category) all.push_back(trackingStats(world, s));
  if (type == "RISE_TOP") std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.change > b.change; });
  else if (type == "FALL_TOP") std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.change < b.change; });
  else if (type == "VOLUME_TOP") std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.volume > b.volume; });
  else if (type == "CONTINUE_RISE_FALL") std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.days > b.days; });
  else return {};
  // The risers' ranking holds only what rose, the fallers' only what fell.
  if (type == "RISE_TOP") std::erase_if(all, [](const TrackingStats& st) { return !(st.change > 0); });
  if (type == "FALL_TOP") std::erase_if(all, [](const TrackingStats& st) { return !(st.change < 0); });
  json::array list;
  std::int64_t sort = 0;
  for (auto& st : all) {
    json::object row = trackingRow(world, *st.symbol, world.now(), group);
    row["id"] = type + ":" + st.symbol->code;
    row["direction"] = st.change >= 0 ? "UP" : "DOWN";
    row["volatilityPercent"] = trackingFraction(std::fabs(st.change) < 1e-9 ? 0 : st.change);
    row["totalVolume"] = std::to_string(st.volume);
    row["continueDays"] = st.days;
    row["sort"] = ++sort;
    row["diagramList"] = std::move(st.points);
    list.push_back(std::move(row));
  }
  return list;
}

}  // namespace

std::string symbolSwitchKey(const std::string& type, const std::string& symbol) {
  return "symbol:" + type + ":" + symbol;
}

void addTrackingEndpoints(Router& r) {
  r.add("GET", "/ai/statistics/marketFluctuationList", false, [](Call& c) {
    const std::int64_t newest = c.world.now() / kTrackingSlotMs;
    json::array all;
    for (std::int64_t k = newest; k > newest - kTrackingHistory && k >= 0; --k)
      all.push_back(fluctuationItem(c.world, c.user, callersPriceGroup(c), k));
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
  r.add("GET", "/ai/statistics/list", false, [](Call& c) {
    const std::string type = textParam(c.params, "type");
    if (type.empty()) return envelope(kCodeBadRequest, "type required");
    return ok(trackingRanking(c.world, type, textParam(c.params, "category"), callersPriceGroup(c)));
  });
  r.add("GET", "/ai/statistics/categoryList", false, [](Call& c) {
    json::array list;
    for (const auto& cat : c.world.categories())
      list.push_back(json::object{{"categoryCode", cat.code}, {"categoryName", serverText(c.http, cat.name)}});
    return ok(std::move(list));
  });
  r.add("GET", "/common/switch/getSymbolSwitch", true, [](Call& c) {
    const std::string symbol = textParam(c.params, "symbolCode"), types = textParam(c.params, "types");
    if (!c.world.symbol(symbol)) return envelope(kCodeBadRequest, "unknown symbol");
    json::array list;
    for (std::size_t start = 0; start <= types.size();) {
      const std::size_t comma = std::min(types.find(',', start), types.size());
      const std::string type = types.substr(start, comma - start);
      start = comma + 1;
      if (type.empty()) continue;
      const auto it = c.user->switches.find(symbolSwitchKey(type, symbol));
      list.push_back(json::object{{"type", type}, {"status", it == c.user->switches.end() ? "DISABLE" : it->second}});
    }
    return ok(std::move(list));
  });
  r.add("PUT", "/common/switch/updateSymbolSwitch", true, [](Call& c) {
    const std::string symbol = textParam(c.params, "symbolCode"), type = textParam(c.params, "type"),
                      status = textParam(c.params, "status");
    if (!c.world.symbol(symbol)) return envelope(kCodeBadRequest, "unknown symbol");
    if (type.empty()) return envelope(kCodeBadRequest, "type required");
    if (status != "ENABLE" && status != "DISABLE") return envelope(kCodeBadRequest, "status must be ENABLE or DISABLE");
    c.user->switches[symbolSwitchKey(type, symbol)] = status;
    return ok();
  });
}

}  // namespace sim
