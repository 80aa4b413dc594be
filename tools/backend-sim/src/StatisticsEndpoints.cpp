// The trading statistics of an account and the user's progress towards master, both counted from
// the account's closed deals on top of a short seeded history of the demo users' live accounts.
// Periods are UTC weeks (Monday first) and months. The server's I/O thread.
#include "Broker.h"
#include "Envelope.h"
#include "MarketRecords.h"
#include "ProfitRanking.h"
#include "RestApi.h"
#include "WorldPeriods.h"

#include <algorithm>
#include <map>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kMillisecondsPerDay = 24LL * 3600 * 1000;

// What an account traded before the simulated session began.
struct History {
  std::int64_t trades = 0, profitable = 0;
  std::int64_t profitCents = 0, lotsCents = 0, holdingSeconds = 0;
  std::int64_t firstProfitDaysAgo = 0;  // 0: no profit yet
};

const std::map<std::string, History>& seededHistory() {
  static const std::map<std::string, History> history = {
      {"L10001", {7, 3, 123450, 1250, 7 * 5400, 30}},
      {"L10002", {40, 26, 865000, 8800, 40 * 2600, 85}},
  };
  return history;
}

// Days since each seeded user registered.
std::int64_t registeredDaysAgo(const std::string& userId) {
  static const std::map<std::string, std::int64_t> days = {{"10001", 42}, {"10002", 120}, {"10003", 15}};
  const auto it = days.find(userId);
  return it == days.end() ? 0 : it->second;
}

struct Totals {
  std::int64_t trades = 0, profitable = 0, profitCents = 0, lotsCents = 0, holdingSeconds = 0;
  std::int64_t firstProfitMs = 0;
};

std::int64_t cents(const json::value& v) {
  const std::string text = v.is_string() ? std::string(v.get_string()) : "0";
  const bool negative = !text.empty() && text[0] == '-';
  std::int64_t whole = 0, fraction = 0;
  int digits = 0;
  bool point = false;
  for (char ch : text) {
    if (ch == '.') point = true;
    if (ch < '0' || ch > '9') continue;
    if (!point) whole = whole * 10 + (ch - '0');
    else if (digits < 2) fraction = fraction * 10 + (ch - '0'), ++digits;
  }
  while (digits < 2) fraction *= 10, ++digits;
  const std::int64_t value = whole * 100 + fraction;
  return negative ? -value : value;
}

Totals dealTotals(Call& c, const TradeAccount& a, std::int64_t fromMs, std::int64_t toMs) {
  Totals t;
  for (const json::value& d : c.world.broker().dealsJson(a, fromMs, toMs)) {
    const json::object& deal = d.get_object();
    const std::int64_t profit = cents(deal.at("profit"));
    const std::int64_t close = deal.at("closeTime").to_number<std::int64_t>();
    ++t.trades;
    t.profitCents += profit;
    t.lotsCents += cents(deal.at("volume"));
    t.holdingSeconds += (close - deal.at("openTime").to_number<std::int64_t>()) / 1000;
    if (profit > 0) {
      ++t.profitable;
      if (t.firstProfitMs == 0 || close < t.firstProfitMs) t.firstProfitMs = close;
    }
  }
  return t;
}

// Midnight UTC starting this week (Monday) or this month, and the period's last millisecond.
std::int64_t periodStart(std::int64_t nowMs, bool month) { return month ? monthBoundsMs(nowMs).first : weekStartMs(nowMs); }
std::int64_t periodEnd(std::int64_t nowMs, bool month) { return month ? monthBoundsMs(nowMs).second - 1 : weekEndMs(nowMs); }

// The needs of a master period: closed trades, lots, profit and profit rate.
struct Goal {
  std::int64_t trades, lotsCents, profitCents, rateCents;
};

json::object progressRecord(Call& c, const TradeAccount* a, bool month) {
  const std::int64_t now = c.world.now();
  const std::int64_t start = periodStart(now, month), end = periodEnd(now, month);
  Totals t = a ? dealTotals(c, *a, start, end) : Totals{};
  const Goal goal = month ? Goal{40, 2000, 200000, 1000} : Goal{10, 500, 50000, 300};
  const std::int64_t rate = t.profitCents > 0 ? std::min<std::int64_t>(t.profitCents / 10, 99999) : 0;
  auto remain = [](std::int64_t need, std::int64_t have) { return std::max<std::int64_t>(0, need - have); };
  return {{"startTime", std::to_string(start)},
          {"endTime", std::to_string(end)},
          {"closeCount", t.trades},
          {"surplusCloseCount", remain(goal.trades, t.trades)},
          {"volume", decimalText(t.lotsCents, 2)},
          {"surplusVolume", decimalText(remain(goal.lotsCents, t.lotsCents), 2)},
          {"profitRate", decimalText(rate, 2)},
          {"surplusProfitRate", decimalText(remain(goal.rateCents, rate), 2)},
          {"profitLoss", decimalText(t.profitCents, 2)},
          {"surplusProfitLoss", decimalText(remain(goal.profitCents, t.profitCents), 2)}};
}

}  // namespace

void addStatisticsEndpoints(Router& r) {
  r.add("GET", "/trade/query/statistic", true, [](Call& c) {
    TradeAccount* a = callersAccount(c);
    if (!a) return envelope(kCodeBadRequest, "unknown trading account");
    const std::int64_t now = c.world.now();
    Totals t = dealTotals(c, *a, 0, 0);
    const auto seeded = seededHistory().find(a->accountId);
    if (seeded != seededHistory().end()) {
      const History& h = seeded->second;
      t.trades += h.trades;
      t.profitable += h.profitable;
      t.profitCents += h.profitCents;
      t.lotsCents += h.lotsCents;
      t.holdingSeconds += h.holdingSeconds;
      if (h.firstProfitDaysAgo > 0) t.firstProfitMs = now - h.firstProfitDaysAgo * kMillisecondsPerDay;
    }
    const std::int64_t days = registeredDaysAgo(c.user->id);
    // The latest daily profit ranking holds the user's place: the one its own pages show.
    const json::object line = profitRankingLine(c.world, 1, userProfitRanking(1), c.user, "");
    return ok(json::object{
        {"closeProfitLoss", decimalText(t.profitCents, 2)},
        {"firstProfitTime", t.firstProfitMs},
        {"leverage", a->leverage},
        {"openVolume", decimalText(t.lotsCents, 2)},
        {"profitTradeCount", std::to_string(t.profitable)},
        {"tradeCount", std::to_string(t.trades)},
        {"registerDay", days},
        {"registerTime", now - days * kMillisecondsPerDay},
        {"tradeCycle", t.trades ? double(t.holdingSeconds) / double(t.trades) : 0.0},
        {"profitRankingInfo",
         json::object{{"closeCount", line.at("closeCount")},
                      {"date", profitRankingDay(c.world, 1)},
                      {"integral", 0},
                      {"nickname", c.user->nickname},
                      {"profilePhoto", ""},
                      {"profit", line.at("profit")},
                      {"ranking", userProfitRanking(1)},
                      {"userId", std::strtoll(c.user->id.c_str(), nullptr, 10)},
                      {"tradeVolume", std::strtod(std::string(line.at("tradeVolume").as_string()).c_str(), nullptr)}}}});
  });
  r.add("GET", "/follow/master/masterAlternativeProgress", true, [](Call& c) {
    // The live account counts towards master; without one, nothing has been reached.
    TradeAccount* live = nullptr;
    for (TradeAccount* a : c.world.accountsOf(c.user->id))
      if (a->type == "LIVE") live = a;
    return ok(json::array{progressRecord(c, live, false), progressRecord(c, live, true)});
  });
}

}  // namespace sim
