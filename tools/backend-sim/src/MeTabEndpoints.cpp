// The Me tab's own requests: the personal account manager (users with a live account have one).
// The bonus summary it also asks for is the bonus centre's (BonusEndpoints.cpp).
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "RestApi.h"

#include <cstdio>
#include <cstdlib>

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
    const std::string icons = homePicturesBase(c.http.host) + "ICON-";
    json::array contacts{json::object{{"contactType", "PHONE"}, {"contactTypeName", "Phone"}, {"info", "81-3-1234-5678"}, {"icon", icons + "PHONE.png"}},
                         json::object{{"contactType", "FAX"}, {"contactTypeName", "Fax"}, {"info", "+81 3 1234 5679"}},
                         json::object{{"contactType", "EMAIL"}, {"contactTypeName", "E-mail"}, {"info", "mia.chen@vuvuz.example"}, {"icon", icons + "EMAIL.png"}},
                         json::object{{"contactType", "LIVE_CHAT"}, {"contactTypeName", "Live chat"}, {"info", "7"}, {"icon", icons + "CHAT.png"}},
                         json::object{{"contactType", "UDESK"}, {"contactTypeName", "Help centre"}, {"info", "Questions and answers"},
                                      {"icon", icons + "UDESK.png"}, {"webLink", "https://help.vuvuz.example/hc?agent=A-7001"}}};
    // The demo user's manager has a photo; the others' do not.
    const std::string photo = c.user->id == "10001" ? homePicturesBase(c.http.host) + personPhotoName("Mia Chen") : "";
    // The overall rating is the mean of the two shown under it.
    const json::string timely = rating("responseTimelyRating", "4.5"), attitude = rating("attitudeRating", "5.0");
    char overall[16];
    std::snprintf(overall, sizeof overall, "%.1f",
                  (std::strtod(timely.c_str(), nullptr) + std::strtod(attitude.c_str(), nullptr)) / 2 + 1e-9);
    // The manager chats through the trader's account of the demo world.
    return ok(json::object{{"agentId", kDemoAgentId},
                           {"name", "Mia Chen"},
                           {"profilePhoto", photo},
                           {"workingYears", "6"},
                           {"overallRating", overall},
                           {"responseTimelyRating", timely},
                           {"attitudeRating", attitude},
                           {"allowChange", true},
                           {"agentUserId", 10002},
                           {"agentImUserId", 900002},
                           {"contactInfo", std::move(contacts)}});
  });
}

}  // namespace sim
