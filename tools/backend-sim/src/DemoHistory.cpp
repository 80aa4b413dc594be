#include "DemoHistory.h"

#include "Broker.h"
#include "DemoWorld.h"
#include "WorldPeriods.h"

#include <boost/json.hpp>

#include <algorithm>
#include <map>
#include <vector>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kClosedAtHour = 15;  // the seeded days' trades close by mid-afternoon UTC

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

bool within(std::int64_t ms, std::int64_t fromMs, std::int64_t toMs) {
  return (fromMs == 0 || ms >= fromMs) && (toMs == 0 || ms <= toMs);
}

// The demo user's `n`th day after he registered: three or four gains and one loss.
TradeTotals demoUsersDay(std::int64_t n) {
  TradeTotals t;
  t.profitable = 3 + n % 2;
  t.trades = t.profitable + 1;
  t.lossCents = -(3000 + 200 * (n % 5));
  t.profitCents = t.profitable * (9000 + 600 * (n % 4)) + t.lossCents;
  t.lotsCents = 190 + 30 * (n % 4);
  t.holdingSeconds = t.trades * (1800 + 600 * (n % 5));
  return t;
}

// Each seeded account's days, oldest first, with their close times.
std::vector<std::pair<std::int64_t, TradeTotals>> seededDays(std::int64_t startMs, const std::string& accountId) {
  std::vector<std::pair<std::int64_t, TradeTotals>> days;
  constexpr std::int64_t kClosedAt = kClosedAtHour * 3600 * 1000;
  if (accountId == "L10001") {
    // From the day after he registered until the week the session trades in.
    const std::int64_t registered = dayStartMs(registrationMs("10001", startMs));
    const std::int64_t thisWeek = weekStartMs(startMs);
    for (std::int64_t n = 1; registered + n * kWorldDayMs < thisWeek; ++n)
      days.emplace_back(registered + n * kWorldDayMs + kClosedAt, demoUsersDay(n));
  } else if (accountId == "L10002") {
    TradeTotals t;
    t.trades = 40, t.profitable = 26, t.profitCents = 865000, t.lossCents = -212000;
    t.lotsCents = 8800, t.holdingSeconds = 40 * 2600;
    days.emplace_back(dayStartMs(startMs, 85) + kClosedAt, t);
  }
  for (auto& [ms, t] : days)
    if (t.profitable) t.firstProfitMs = ms;
  return days;
}

}  // namespace

void TradeTotals::add(const TradeTotals& more) {
  trades += more.trades;
  profitable += more.profitable;
  profitCents += more.profitCents;
  lossCents += more.lossCents;
  lotsCents += more.lotsCents;
  holdingSeconds += more.holdingSeconds;
  if (more.firstProfitMs && (!firstProfitMs || more.firstProfitMs < firstProfitMs)) firstProfitMs = more.firstProfitMs;
}

std::int64_t registrationMs(const std::string& userId, std::int64_t startMs) {
  if (userId == "10001") return weekStartMs(startMs, 7) + kWorldDayMs + 10 * 3600 * 1000;
  static const std::map<std::string, std::int64_t> days = {{"10002", 120}, {"10003", 15}};
  const auto it = days.find(userId);
  return startMs - (it == days.end() ? 0 : it->second) * kWorldDayMs;
}

std::int64_t registeredDaysAgo(const std::string& userId, std::int64_t startMs) {
  return (startMs - registrationMs(userId, startMs)) / kWorldDayMs;
}

TradeTotals accountTotals(DemoWorld& world, const TradeAccount& account, std::int64_t fromMs, std::int64_t toMs) {
  TradeTotals t;
  for (const auto& [closeMs, day] : seededDays(world.startMs(), account.accountId))
    if (within(closeMs, fromMs, toMs)) t.add(day);
  for (const json::value& d : world.broker().dealsJson(account, fromMs, toMs)) {
    const json::object& deal = d.get_object();
    TradeTotals one;
    const std::int64_t profit = cents(deal.at("profit"));
    const std::int64_t close = deal.at("closeTime").to_number<std::int64_t>();
    one.trades = 1;
    one.profitCents = profit;
    one.lossCents = profit < 0 ? profit : 0;
    one.lotsCents = cents(deal.at("volume"));
    one.holdingSeconds = (close - deal.at("openTime").to_number<std::int64_t>()) / 1000;
    if (profit > 0) one.profitable = 1, one.firstProfitMs = close;
    t.add(one);
  }
  return t;
}

MasterNeeds masterNeeds(bool month) { return month ? MasterNeeds{40, 2000, 200000, 1000} : MasterNeeds{10, 500, 50000, 300}; }

std::int64_t profitRateCents(const TradeTotals& t) {
  return t.profitCents > 0 ? std::min<std::int64_t>(t.profitCents / 10, 99999) : 0;
}

std::int64_t recentProfitRateCents(DemoWorld& world, const TradeAccount& account) {
  const std::int64_t start = world.startMs();
  return profitRateCents(accountTotals(world, account, weekStartMs(start, 1), weekEndMs(start, 1)));
}

std::int64_t thisWeekProfitRateCents(DemoWorld& world, const TradeAccount& account) {
  const std::int64_t now = world.now();
  return profitRateCents(accountTotals(world, account, weekStartMs(now), weekEndMs(now)));
}

bool meetsMasterNeeds(const TradeTotals& t, bool month) {
  const MasterNeeds need = masterNeeds(month);
  return t.trades >= need.trades && t.lotsCents >= need.lotsCents && t.profitCents >= need.profitCents &&
         profitRateCents(t) >= need.rateCents;
}

}  // namespace sim
