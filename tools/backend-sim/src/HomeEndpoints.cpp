// What the Home tab reads: announcements and the two ranking results of the start-up popups (the
// copy-trading feed is FollowEndpoints.cpp). The demo master became last week's number 3 (his
// master record lists that week) and every user holds his place of yesterday's profit ranking.
#include "DemoWorld.h"
#include "Envelope.h"
#include "FileEndpoints.h"
#include "FollowMasters.h"
#include "HomeTexts.h"
#include "ProfitRanking.h"
#include "RestApi.h"
#include "WorldPeriods.h"

#include <string>

namespace sim {

namespace json = boost::json;

void addHomeEndpoints(Router& r) {
  r.add("GET", "/front/message/notice/index", false, [](Call& c) {
    const std::int64_t start = c.world.startMs();
    return ok(json::array{
        json::object{{"id", "N1"},
                     {"title", homeText(c.http, "Holiday trading hours: metals close early on Friday")},
                     {"content", homeText(c.http, "Gold and silver close at 21:00 GMT on Friday.")},
                     {"link", "vuvuz://orv/app/main?tab=quotation"},
                     {"time", std::to_string(start - 2 * 3600 * 1000)}},
        json::object{{"id", "N2"},
                     {"title", homeText(c.http, "New: copy the orders of this week's masters")},
                     {"content", homeText(c.http, "Browse the masters' published orders on the Home tab.")},
                     {"link", ""},
                     {"time", std::to_string(start - 26 * 3600 * 1000)}}});
  });
  r.add("GET", "/follow/master/masterEject", true, [](Call& c) {
    const bool master = c.user->id == kDemoMasterId;
    const std::int64_t start = c.world.startMs();
    return ok(json::object{{"weekRanking", master ? kDemoMasterLastWeekRanking : 0},
                           {"monthRanking", 0},
                           {"weekStartTime", master ? std::to_string(weekStartMs(start, 1)) : std::string()},
                           {"weekEndTime", master ? std::to_string(weekEndMs(start, 1)) : std::string()},
                           {"monthStartTime", ""},
                           {"monthEndTime", ""},
                           {"volume", "5"}});
  });
  r.add("GET", "/follow/master/profitRankingPopup", true, [](Call& c) {
    const json::object mine = profitRankingLine(c.world, 1, userProfitRanking(1), c.user, "");
    return ok(json::object{{"date", mine.at("date")},
                           {"profit", mine.at("profit")},
                           {"ranking", mine.at("ranking")},
                           {"reward", mine.at("reward")},
                           {"inRankingList", true}});
  });
}

}  // namespace sim
