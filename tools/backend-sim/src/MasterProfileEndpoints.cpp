// Masters' profiles: a master's header figures with whether the caller watches him, watching and
// no longer watching a master, and the signed-in user's past master periods by week and month.
// The demo masters are the world's records; the demo user (10001) is a master with a few past periods.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "FollowMasters.h"
#include "RestApi.h"
#include "ServerTexts.h"
#include "WorldPeriods.h"

#include <string>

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

json::object userProfile(const DemoWorld& world, const User& u) {
  const bool master = u.id == kMasterUser;
  // A master since the week he last qualified in, last week.
  const std::int64_t days = (world.startMs() - weekStartMs(world.startMs(), 1)) / kWorldDayMs;
  return {{"userId", u.id},
          {"nickname", u.nickname},
          {"profilePhoto", u.profilePhoto},
          {"masterDays", master ? days : 0},
          {"followFlag", false},
          {"master", master},
          {"lastProfitPercent", master ? "8.4" : "0"},
          {"totalProfit", master ? "640.20" : "0"},
          {"lossProfit", master ? "-95.00" : "0"},
          {"fansCount", master ? 18 : 0},
          {"followPeopleCount", master ? 6 : 0},
          {"publishOrderCount", std::int64_t(u.publishedOrders.size()) + (master ? 9 : 0)},
          {"totalTradeCount", master ? 57 : 0}};
}

// The demo master's past periods, newest first: the three weeks before this one (the last of them
// is the week of his start-up popup) and the two months before this one.
json::array pastPeriods(std::int64_t startMs, bool month) {
  json::array list;
  const int count = month ? 2 : 3;
  for (int i = 0; i < count; ++i) {
    std::int64_t start, end;
    if (month) {
      const auto [from, to] = monthBoundsMs(startMs, i + 1);
      start = from, end = to - 1;
    } else {
      start = weekStartMs(startMs, i + 1);
      end = weekEndMs(startMs, i + 1);
    }
    const int n = i + (month ? 3 : 0);
    list.push_back(json::object{{"startTime", std::to_string(start)},
                                {"endTime", std::to_string(end)},
                                {"closeCount", 14 + 5 * n},
                                {"surplusCloseCount", 0},
                                {"volume", std::to_string(6 + n) + ".50"},
                                {"surplusVolume", "0"},
                                {"profitRate", std::to_string(4 + n) + ".75"},
                                {"surplusProfitRate", "0"},
                                {"profitLoss", std::to_string(520 + 130 * n) + ".40"},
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
    const json::array all = c.user->id == kMasterUser ? pastPeriods(c.world.startMs(), type == "MONTH") : json::array{};
    return ok(page(all, intParam(c.params, "pageNum", 1), intParam(c.params, "pageSize", 20)));
  });
}

}  // namespace sim
