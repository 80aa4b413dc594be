// The trading statistics of an account and the user's progress towards master, both counted from
// the account's trading history (DemoHistory.h).
// Periods are UTC weeks (Monday first) and months. The server's I/O thread.
#include "Broker.h"
#include "DemoHistory.h"
#include "Envelope.h"
#include "MarketRecords.h"
#include "ProfitRanking.h"
#include "RestApi.h"
#include "WorldPeriods.h"

#include <algorithm>

namespace sim {

namespace json = boost::json;

namespace {

// Midnight UTC starting this week (Monday) or this month, and the period's last millisecond.
std::int64_t periodStart(std::int64_t nowMs, bool month) { return month ? monthBoundsMs(nowMs).first : weekStartMs(nowMs); }
std::int64_t periodEnd(std::int64_t nowMs, bool month) { return month ? monthBoundsMs(nowMs).second - 1 : weekEndMs(nowMs); }

json::object progressRecord(Call& c, const TradeAccount* a, bool month) {
  const std::int64_t now = c.world.now();
  const std::int64_t start = periodStart(now, month), end = periodEnd(now, month);
  const TradeTotals t = a ? accountTotals(c.world, *a, start, end) : TradeTotals{};
  const MasterNeeds goal = masterNeeds(month);
  const std::int64_t rate = profitRateCents(t);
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
    const TradeTotals t = accountTotals(c.world, *a, 0, 0);
    const std::int64_t days = registeredDaysAgo(c.user->id, c.world.startMs());
    // Today's daily profit ranking holds the user's place now: the newest day its own pages show.
    const json::object line = profitRankingLine(c.world, 0, userProfitRanking(0), c.user, "");
    return ok(json::object{
        {"closeProfitLoss", decimalText(t.profitCents, 2)},
        {"firstProfitTime", t.firstProfitMs},
        {"leverage", a->leverage},
        {"openVolume", decimalText(t.lotsCents, 2)},
        {"profitTradeCount", std::to_string(t.profitable)},
        {"tradeCount", std::to_string(t.trades)},
        {"registerDay", days},
        {"registerTime", registrationMs(c.user->id, c.world.startMs())},
        {"tradeCycle", t.trades ? double(t.holdingSeconds) / double(t.trades) : 0.0},
        {"profitRankingInfo",
         json::object{{"closeCount", line.at("closeCount")},
                      {"date", profitRankingDay(c.world, 0)},
                      {"integral", 0},
                      {"nickname", c.user->nickname},
                      {"profilePhoto", c.user->profilePhoto},
                      {"profit", line.at("profit")},
                      {"ranking", userProfitRanking(0)},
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
