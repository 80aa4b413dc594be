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
    // The user's own saved ratings stand in for the manager's averages.
    const auto rating = [&](const char* key, const char* fallback) {
      const auto* saved = c.user->agentEvaluation.if_contains(key);
      return saved && saved->is_string() ? saved->as_string() : json::string(fallback);
    };
    // One channel of a kind the client does not know ("FAX") among the known ones.
    json::array contacts{json::object{{"contactType", "PHONE"}, {"contactTypeName", "Phone"}, {"info", "+81 3 1234 5678"}},
                         json::object{{"contactType", "FAX"}, {"contactTypeName", "Fax"}, {"info", "+81 3 1234 5679"}},
                         json::object{{"contactType", "EMAIL"}, {"contactTypeName", "E-mail"}, {"info", "mia.chen@vuvuz.example"}},
                         json::object{{"contactType", "LIVE_CHAT"}, {"contactTypeName", "Live chat"}, {"info", "7"}}};
    return ok(json::object{{"agentId", kDemoAgentId},
                           {"name", "Mia Chen"},
                           {"profilePhoto", ""},
                           {"workingYears", "6"},
                           {"overallRating", "4.8"},
                           {"responseTimelyRating", rating("responseTimelyRating", "4.5")},
                           {"attitudeRating", rating("attitudeRating", "5.0")},
                           {"allowChange", true},
                           {"agentUserId", 20001},
                           {"agentImUserId", 920001},
                           {"contactInfo", std::move(contacts)}});
  });
}

}  // namespace sim
