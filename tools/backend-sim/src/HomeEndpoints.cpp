// What the Home tab reads: announcements and the two ranking results of
// the start-up popups (the copy-trading feed is FollowEndpoints.cpp). Deterministic demo data; the
// ranking results belong to the demo user, with periods fixed in time so a result is shown once.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "RestApi.h"

#include <string>

namespace sim {

namespace json = boost::json;

void addHomeEndpoints(Router& r) {
  r.add("GET", "/front/message/notice/index", false, [](Call&) {
    return ok(json::array{
        json::object{{"id", "N1"},
                     {"title", "Holiday trading hours: metals close early on Friday"},
                     {"content", "Gold and silver close at 21:00 GMT on Friday."},
                     {"link", "vuvuz://orv/app/main?tab=quotation"},
                     {"time", "1700000000000"}},
        json::object{{"id", "N2"},
                     {"title", "New: copy the orders of this week's masters"},
                     {"content", "Browse the masters' published orders on the Home tab."},
                     {"link", ""},
                     {"time", "1700003600000"}}});
  });
  // The demo user is this week's master number 3 (27 Nov to 3 Dec 2023).
  r.add("GET", "/follow/master/masterEject", true, [](Call&) {
    return ok(json::object{{"weekRanking", 3},
                           {"monthRanking", 0},
                           {"weekStartTime", "1701043200000"},
                           {"weekEndTime", "1701561600000"},
                           {"monthStartTime", ""},
                           {"monthEndTime", ""},
                           {"volume", "5"}});
  });
  r.add("GET", "/follow/master/profitRankingPopup", true, [](Call&) {
    return ok(json::object{{"date", "1204"},
                           {"profit", "1280.50"},
                           {"ranking", "2"},
                           {"reward", "50"},
                           {"inRankingList", true}});
  });
}

}  // namespace sim
