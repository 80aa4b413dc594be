// The market service's symbol-page payloads: the detail with its day statistics, the rise and fall
// windows and the time-share line, built from the seeded history and the live quote.
#include "Envelope.h"
#include "MarketRecords.h"
#include "RestApi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kMinutesPerDay = 1440;

std::pair<std::string, std::string> rateOf(const DemoWorld& world, const std::string& currency) {
  for (const Rate& r : world.rates())
    if (r.currency == currency) return {r.ask, r.bid};
  return {"1", "1"};
}

double value(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// One rise/fall window over `bars`, carried up to the live bid.
json::object window(const std::vector<Bar>& bars, const std::string& bid, std::int64_t minutes) {
  std::string open = bars.empty() ? bid : bars.front().open, high = bid, low = bid;
  for (const Bar& b : bars) {
    if (value(b.high) > value(high)) high = b.high;
    if (value(b.low) < value(low)) low = b.low;
  }
  char volatility[32];
  std::snprintf(volatility, sizeof volatility, "%.4f", value(open) > 0 ? (value(bid) - value(open)) / value(open) : 0.0);
  return {{"c", bid},       {"currentPrice", bid}, {"maxPrice", high},
          {"minPrice", low}, {"minute", std::to_string(minutes)}, {"openPrice", open},
          {"volatility", volatility}, {"t", bars.empty() ? 0 : bars.back().timeMs}};
}

json::array riseFall(const DemoWorld& world, const Symbol& s) {
  const std::string bid = world.quoteOf(s, world.lastTickMs()).bid;
  const std::int64_t today = world.now() % (kMinutesPerDay * 60000) / 60000 + 1;
  return {window(world.bars(s, 60, 0, 5), bid, 5), window(world.bars(s, 60, 0, 60), bid, 60),
          window(world.bars(s, 60, 0, static_cast<int>(today)), bid, today)};
}

}  // namespace

TradeAccount* callersAccount(Call& c) {
  TradeAccount* a = c.world.account(textParam(c.params, "accountId"));
  return a && c.user && a->userId == c.user->id ? a : nullptr;
}

std::string callersPriceGroup(Call& c) {
  const TradeAccount* a = callersAccount(c);
  return a ? a->groupId : std::string();
}

constexpr std::int64_t kDayMs = 24 * 3600 * 1000;

json::object symbolInfoJson(const DemoWorld& world, const Symbol& s, const TradeAccount* account) {
  const bool forex = s.category == "FOREX";
  // Forex margin is counted in the base currency, every other instrument's in its price's.
  const auto margin = rateOf(world, forex ? s.marginCurrency : s.currency);
  const auto profit = rateOf(world, s.currency);
  const int leverage = account ? std::max(1, std::min(account->leverage, s.leverage)) : s.leverage;
  return {{"symbolCode", s.code},
          {"symbol", s.code},
          {"categoryCode", s.category},
          {"commission", "0"},
          {"contractSize", s.contractSize},
          {"initialMarginRate", "1"},
          {"leverage", leverage},
          {"limitLevel", 10},
          {"maintenanceMarginRate", 0.5},
          {"marginAskExchangeRate", margin.first},
          {"marginBidExchangeRate", margin.second},
          {"marginCurrency", s.marginCurrency},
          {"maxVolume", s.maxVolume},
          {"minVolume", s.minVolume},
          {"nextCloseTime", 0},
          // A closed market opens again at the next midnight.
          {"nextOpenTime", s.tradeOpen ? std::int64_t(0) : (world.now() / kDayMs + 1) * kDayMs},
          {"priceScale", s.digits},
          {"digits", s.digits},
          {"profitAskExchangeRate", profit.first},
          {"profitBidExchangeRate", profit.second},
          {"profitCurrency", s.currency},
          {"currency", s.currency},
          {"tickSize", decimalText(1, s.digits)},
          {"tradeOpen", s.tradeOpen},
          {"type", forex ? "VUVUZ" : "CFD_LEVERAGE"},
          {"volumeScale", 2},
          {"volumeInterval", "0.01,0.1,1"},
          {"volumeSize", s.stepVolume},
          {"stepVolume", s.stepVolume}};
}

void addMarketDetailEndpoints(Router& r) {
  r.add("GET", "/market/symbol/newDetail", false, [](Call& c) {
    const Symbol* s = c.world.symbol(textParam(c.params, "symbolCode"));
    if (!s) return envelope(kCodeBadRequest, "unknown symbol");
    const Bar today = c.world.today(*s);
    json::array windows = riseFall(c.world, *s);
    // Sentiment and turnover are fixed per symbol, so a page shows the same figures on every visit.
    const std::int64_t buyers = 35 + static_cast<std::int64_t>(std::hash<std::string>{}(s->code) % 31);
    json::object day{{"buy", std::to_string(buyers)}, {"sell", std::to_string(100 - buyers)}};
    // The day's figures are today's bar, as the quote lists carry them: yesterday's close opens it.
    day["c"] = today.open;
    day["o"] = today.open;
    day["h"] = today.high;
    day["l"] = today.low;
    day["amount"] = std::to_string(today.volume * 1000);
    if (s->category == "SHARE") day["volume"] = std::to_string(today.volume * 10);
    // A VIP trades on half the spread the caller's own prices carry (those of its account's group).
    const TradeAccount* account = callersAccount(c);
    const std::int64_t spread = c.world.spreadOf(*s, account ? account->groupId : std::string());
    const std::int64_t vipSpread = std::max<std::int64_t>(1, spread / 2);
    return ok(json::object{{"symbolCode", s->code},
                           {"priceDiff", std::to_string(spread - vipSpread)},
                           {"priceRiseFallList", std::move(windows)},
                           {"symbolPriceList", json::array{json::object{{"description", s->desc}}}},
                           {"symbolTradeDetailsDTO", std::move(day)},
                           {"symbolTradeInfoDTO", symbolInfoJson(c.world, *s, account)}});
  });
  r.add("GET", "/market/symbol/riseFallList", false, [](Call& c) {
    const Symbol* s = c.world.symbol(textParam(c.params, "symbolCode"));
    if (!s) return envelope(kCodeBadRequest, "unknown symbol");
    return ok(riseFall(c.world, *s));
  });
  // The summary page's rows, ready to show: title, value lines, an optional note.
  r.add("GET", "/symbol/symbol/info", false, [](Call& c) {
    const Symbol* s = c.world.symbol(textParam(c.params, "symbolCode"));
    if (!s) return envelope(kCodeBadRequest, "unknown symbol");
    auto row = [](const std::string& key, json::array value, const std::string& footer) {
      return json::object{{"key", key}, {"value", std::move(value)}, {"help", ""}, {"footer", footer}};
    };
    return ok(json::array{
        row("Symbol", {s->code}, s->desc),
        row("Contract size", {s->contractSize}, ""),
        row("Digits", {std::to_string(s->digits)}, ""),
        row("Volume", {"Min " + s->minVolume, "Max " + s->maxVolume, "Step " + s->stepVolume}, "Lots per order"),
        row("Leverage", {"1:" + std::to_string(s->leverage)}, ""),
        row("Trading hours", {"Mon-Fri 00:05-23:55"}, "Server time"),
    });
  });
  r.add("GET", "/market/timeSharingDiagram", false, [](Call& c) {
    const Symbol* s = c.world.symbol(textParam(c.params, "symbolCode"));
    if (!s) return envelope(kCodeBadRequest, "unknown symbol");
    const std::int64_t minutes = c.world.now() % (kMinutesPerDay * 60000) / 60000 + 1;
    json::array points;
    for (const Bar& b : c.world.bars(*s, 60, 0, static_cast<int>(minutes)))
      points.push_back(json::object{{"c", b.close}, {"t", b.timeMs}});
    return ok(json::object{{"minute1Count", kMinutesPerDay}, {"selectKlineCacheSubList", std::move(points)}});
  });
}

}  // namespace sim
