// What the Home tab reads: announcements, the copy-trading feed's first pages, the live rooms on
// air and the two ranking results of the start-up popups. Deterministic demo data; the ranking
// results belong to the demo user, with periods fixed in time so a result is shown once.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "RestApi.h"

#include <string>

namespace sim {

namespace json = boost::json;

namespace {

std::string filesBase(const Call& c) { return homePicturesBase(c.http.host); }

json::array followOrders() {
  const char* masters[] = {"Aiko Tanaka", "Ben Ortiz", "Chloe Martin", "Dev Patel", "Elena Rossi", "Felix Wong"};
  const char* symbols[] = {"XAUUSD", "EURUSD", "BTCUSD", "US30", "GBPUSD"};
  const char* prices[] = {"2031.45", "1.08412", "43210.5", "37512.2", "1.27104"};
  json::array all;
  for (int i = 0; i < 26; ++i) {
    all.push_back(json::object{{"followOrderId", "FO" + std::to_string(1000 + i)},
                               {"userId", std::to_string(20001 + i % 6)},
                               {"nickname", masters[i % 6]},
                               {"profilePhoto", ""},
                               {"master", i % 3 != 2},
                               {"profitPercent", std::to_string(5 + i % 7) + ".25"},
                               {"symbol", symbols[i % 5]},
                               {"direction", i % 2 == 0 ? "BUY" : "SELL"},
                               {"openPrice", prices[i % 5]},
                               {"openVolume", "0." + std::to_string(1 + i % 9) + "0"},
                               {"surplusVolume", "0." + std::to_string(1 + i % 9) + "0"},
                               {"profit", std::to_string(12 + 3 * i) + ".40"},
                               {"followPeopleCount", 3 + 5 * (i % 8)}});
  }
  return all;
}

}  // namespace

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
  r.add("GET", "/follow/order/orderList", false, [](Call& c) {
    json::array all = followOrders();
    const std::string category = textParam(c.params, "category");
    if (!category.empty()) {
      json::array chosen;
      for (const auto& order : all)
        if (order.at("symbol").as_string() == category) chosen.push_back(order);
      all = std::move(chosen);
    }
    return ok(page(all, intParam(c.params, "pageNum", 1), intParam(c.params, "pageSize", 20)));
  });
  r.add("GET", "/live/livingList", false, [](Call& c) {
    return ok(json::array{json::object{{"id", 7},
                                       {"title", "Live now: gold after the jobs report"},
                                       {"liveTeacherAvatar", filesBase(c) + "AVATAR-4.png"}},
                          json::object{{"id", 8}, {"title", "Morning markets"}, {"liveTeacherAvatar", ""}}});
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
