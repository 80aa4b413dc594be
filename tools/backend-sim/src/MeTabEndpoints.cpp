// The Me tab's own requests: the personal account manager (users with a live account have one).
// The bonus summary it also asks for is the bonus centre's (BonusEndpoints.cpp).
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
}

}  // namespace sim
