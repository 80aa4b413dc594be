#pragma once
// The demo users' trading history: the trades closed before the session, seeded day by day from
// the day after the user registered up to the start of the week the world started in, together
// with the broker's deals of the session. The statistics, the way-to-master progress, the past
// master periods and the master profile all count this one history, so their figures agree.

#include <cstdint>
#include <string>

namespace sim {

class DemoWorld;
struct TradeAccount;

struct TradeTotals {
  std::int64_t trades = 0, profitable = 0;
  std::int64_t profitCents = 0, lossCents = 0;  // net, and the losing trades' share of it
  std::int64_t lotsCents = 0, holdingSeconds = 0;
  std::int64_t firstProfitMs = 0;  // 0: no profit yet

  void add(const TradeTotals& more);
};

// When a seeded user registered, before the world's start at `startMs` (the start itself for
// anyone else), and the whole days since. The demo user registered on the Tuesday seven weeks
// before the start's week, so his history holds the same days whatever day the world starts on.
std::int64_t registrationMs(const std::string& userId, std::int64_t startMs);
std::int64_t registeredDaysAgo(const std::string& userId, std::int64_t startMs);

// The account's trades closed from `fromMs` to `toMs` (both 0: all of them).
TradeTotals accountTotals(DemoWorld& world, const TradeAccount& account, std::int64_t fromMs, std::int64_t toMs);

// The needs of a master week or month, and whether a period's trades meet all of them.
struct MasterNeeds {
  std::int64_t trades, lotsCents, profitCents, rateCents;
};
MasterNeeds masterNeeds(bool month);
// The profit rate in hundredths of a percent, on the master scheme's $1,000 base.
std::int64_t profitRateCents(const TradeTotals& t);
bool meetsMasterNeeds(const TradeTotals& t, bool month);
// A master's recent profit rate, the one his profile and his published orders show: that of the
// last whole week before the world's start, when he last qualified.
std::int64_t recentProfitRateCents(DemoWorld& world, const TradeAccount& account);
// The profit rate of the week running now, as "Profit this week" and the master progress's week
// show it.
std::int64_t thisWeekProfitRateCents(DemoWorld& world, const TradeAccount& account);

}  // namespace sim
