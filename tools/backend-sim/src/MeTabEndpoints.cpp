// The Me tab's own requests: the personal account manager (users with a live account have one)
// and the bonus summary of the bonus centre (the same figures for every user with a live account).
#include "Envelope.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

namespace {

bool hasLiveAccount(DemoWorld& world, const User& user) {
  for (TradeAccount* a : world.accountsOf(user.id))
    if (a->type == "LIVE") return true;
  return false;
}

}  // namespace

void addMeTabEndpoints(Router& r) {
  r.add("GET", "/crm/agent/info", true, [](Call& c) {
    if (!hasLiveAccount(c.world, *c.user)) return ok(nullptr);
    return ok(json::object{{"agentId", "A-7001"},
                           {"name", "Mia Chen"},
                           {"profilePhoto", ""},
                           {"workingYears", "6"},
                           {"overallRating", "4.8"},
                           {"responseTimelyRating", "4.5"},
                           {"attitudeRating", "5.0"},
                           {"allowChange", true},
                           {"agentUserId", 20001},
                           {"agentImUserId", 920001},
                           {"contactInfo", json::array{}}});
  });
  r.add("GET", "/activity/bonus/bonusInfo", true, [](Call& c) {
    if (!hasLiveAccount(c.world, *c.user)) return ok(json::object{});
    return ok(json::object{{"bonus", "25.50"},
                           {"withdrawBonus", "10.00"},
                           {"convertibleBonus", "5.00"},
                           {"exchangeRestCount", "3"},
                           {"myBonus", "15.50"},
                           {"cumulativeHandMonth", "2.40"},
                           {"stageMoney", "50.00"},
                           {"friendBonus", "10.00"},
                           {"friendCount", "2"}});
  });
}

}  // namespace sim
