// Masters' profiles: a master's header figures with whether the caller watches him, watching and
// no longer watching a master, and the signed-in user's past master periods by week and month.
// The demo masters are the world's records; the demo user (10001) is a master whose profile and
// past periods count his trading history (DemoHistory.h).
#include "DemoHistory.h"
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "FollowMasters.h"
#include "RestApi.h"
#include "ServerTexts.h"
#include "WorldPeriods.h"

#include <string>
#include <utility>
#include <vector>

namespace sim {

namespace json = boost::json;

namespace master_profile_endpoints {

constexpr const char* kMasterUser = kDemoMasterId;

json::object masterProfile(DemoWorld& world, const DemoMaster& m, bool watched, const std::string& filesBase) {
  return {{"userId", m.userId},
          {"nickname", m.nickname},
          {"profilePhoto", masterPhoto(m, filesBase)},
          {"masterDays", m.masterDays},
          {"followFlag", watched},
          {"master", m.master},
          {"lastProfitPercent", m.weekProfitPercent},
          {"totalProfit", m.totalProfit},
          {"lossProfit", m.lossProfit},
          {"fansCount", watchersOf(world, m)},
          {"followPeopleCount", copiersOf(world, m)},
          {"publishOrderCount", m.publishOrderCount},
          {"totalTradeCount", m.totalTradeCount}};
}

// The demo master's live account, whose history his profile and past periods count.
const TradeAccount* liveAccountOf(DemoWorld& world, const User& u) {
  for (TradeAccount* a : world.accountsOf(u.id))
    if (a->type == "LIVE") return a;
  return nullptr;
}

// The weeks before this one (or the months), newest first, back to the one he registered in.
std::vector<std::pair<std::int64_t, std::int64_t>> pastPeriodBounds(const DemoWorld& world, bool month) {
  std::vector<std::pair<std::int64_t, std::int64_t>> periods;
  const std::int64_t start = world.startMs();
  const std::int64_t registered = registrationMs(kMasterUser, start);
  for (int i = 1;; ++i) {
    const auto [from, next] = month ? monthBoundsMs(start, i) : std::pair{weekStartMs(start, i), weekEndMs(start, i) + 1};
    if (next <= registered) break;
    periods.emplace_back(from, next - 1);
  }
  return periods;
}

json::object userProfile(DemoWorld& world, const User& u) {
  const bool master = u.id == kMasterUser;
  const TradeAccount* live = master ? liveAccountOf(world, u) : nullptr;
  const TradeTotals all = live ? accountTotals(world, *live, 0, 0) : TradeTotals{};
  // A master since the week he last qualified in, last week; his profit rate is that week's.
  const std::int64_t lastWeek = weekStartMs(world.startMs(), 1);
  const std::int64_t days = (world.startMs() - lastWeek) / kWorldDayMs;
  return {{"userId", u.id},
          {"nickname", u.nickname},
          {"profilePhoto", u.profilePhoto},
          {"masterDays", master ? days : 0},
          {"followFlag", false},
          {"master", master},
          {"lastProfitPercent", live ? decimalText(recentProfitRateCents(world, *live), 2) : "0"},
          {"totalProfit", master ? decimalText(all.profitCents, 2) : "0"},
          {"lossProfit", master ? decimalText(all.lossCents, 2) : "0"},
          {"fansCount", master ? 18 : 0},
          {"followPeopleCount", master ? 6 : 0},
          {"publishOrderCount", std::int64_t(u.publishedOrders.size()) + (master ? 9 : 0)},
          {"totalTradeCount", all.trades}};
}

// The demo master's past periods that met the master needs, newest first; the newest week is the
// week of his start-up popup.
json::array pastPeriods(DemoWorld& world, const User& u, bool month) {
  json::array list;
  const TradeAccount* live = liveAccountOf(world, u);
  if (!live) return list;
  for (const auto& [start, end] : pastPeriodBounds(world, month)) {
    const TradeTotals t = accountTotals(world, *live, start, end);
    if (!meetsMasterNeeds(t, month)) continue;
    const int n = int(list.size()) + (month ? 3 : 0);
    list.push_back(json::object{{"startTime", std::to_string(start)},
                                {"endTime", std::to_string(end)},
                                {"closeCount", t.trades},
                                {"surplusCloseCount", 0},
                                {"volume", decimalText(t.lotsCents, 2)},
                                {"surplusVolume", "0"},
                                {"profitRate", decimalText(profitRateCents(t), 2)},
                                {"surplusProfitRate", "0"},
                                {"profitLoss", decimalText(t.profitCents, 2)},
                                {"surplusProfitLoss", "0"},
                                {"finalRanking", kDemoMasterLastWeekRanking + 3 * n}});
  }
  return list;
}

}  // namespace master_profile_endpoints

using namespace master_profile_endpoints;

void addMasterProfileEndpoints(Router& r) {
  r.add("GET", "/follow/master/masterInfo", false, [](Call& c) {
    const std::string id = textParam(c.params, "masterUserId");
    if (const DemoMaster* m = demoMaster(id)) {
      const bool watched = c.user && c.user->watchedMasters.count(id) > 0;
      return ok(masterProfile(c.world, *m, watched, homePicturesBase(c.http.host)));
    }
    if (const User* u = c.world.userById(id)) return ok(userProfile(c.world, *u));
    return envelope(kCodeBadRequest, "no such master");
  });
  r.add("GET", "/follow/likeMaster/follow", true, [](Call& c) {
    const std::string id = textParam(c.params, "masterUserId");
    const std::string flag = textParam(c.params, "followFlag");
    if (!demoMaster(id)) return envelope(kCodeBadRequest, "no such master");
    if (flag == "1")
      c.user->watchedMasters.insert(id);
    else if (flag == "0")
      c.user->watchedMasters.erase(id);
    else
      return envelope(kCodeBadRequest, "followFlag must be 1 or 0");
    // The client shows this answer's message as it is.
    return envelope(kCodeOk, serverText(c.http, flag == "1" ? "You are now watching this master."
                                                            : "You no longer watch this master."));
  });
  r.add("GET", "/follow/master/beMasterHistory", true, [](Call& c) {
    const std::string type = textParam(c.params, "masterType");
    if (type != "WEEK" && type != "MONTH") return envelope(kCodeBadRequest, "masterType must be WEEK or MONTH");
    const json::array all = c.user->id == kMasterUser ? pastPeriods(c.world, *c.user, type == "MONTH") : json::array{};
    return ok(page(all, intParam(c.params, "pageNum", 1), intParam(c.params, "pageSize", 20)));
  });
}

}  // namespace sim
