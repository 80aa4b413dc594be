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

// The clients who rated the demo manager before the user, and their mean ratings.
constexpr double kEarlierRatings = 24;
constexpr double kEarlierTimelyMean = 4.5, kEarlierAttitudeMean = 5.0;

std::string oneDecimal(double v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", v + 1e-9);
  return text;
}

bool hasLiveAccount(DemoWorld& world, const User& user) {
  for (TradeAccount* a : world.accountsOf(user.id))
    if (a->type == "LIVE") return true;
  return false;
}

}  // namespace

void addMeTabEndpoints(Router& r) {
  r.add("GET", "/crm/agent/info", true, [](Call& c) {
    if (!hasLiveAccount(c.world, *c.user)) return ok(nullptr);
    // The manager's ratings are the mean of the clients' before this user and his own one, which
    // a new evaluation of his replaces.
    const auto rating = [&](const char* key, double earlierMean) {
      const auto* saved = c.user->agentEvaluation.if_contains(key);
      double sum = earlierMean * kEarlierRatings, count = kEarlierRatings;
      if (saved && saved->is_string()) {
        char* end = nullptr;
        const double own = std::strtod(saved->as_string().c_str(), &end);
        if (end && *end == '\0' && own >= 0 && own <= 5) sum += own, count += 1;
      }
      return sum / count;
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
    const std::string photo = c.user->id == "10001" ? homePicturesBase(c.http.host) + personPhotoName(kDemoAgentName) : "";
    // The overall rating is the mean of the two shown under it, each written as it is shown.
    const double timely = rating("responseTimelyRating", kEarlierTimelyMean),
                 attitude = rating("attitudeRating", kEarlierAttitudeMean);
    const std::string timelyText = oneDecimal(timely), attitudeText = oneDecimal(attitude);
    const std::string overall =
        oneDecimal((std::strtod(timelyText.c_str(), nullptr) + std::strtod(attitudeText.c_str(), nullptr)) / 2);
    return ok(json::object{{"agentId", kDemoAgentId},
                           {"name", kDemoAgentName},
                           {"profilePhoto", photo},
                           {"workingYears", "6"},
                           {"overallRating", overall},
                           {"responseTimelyRating", timelyText},
                           {"attitudeRating", attitudeText},
                           {"allowChange", true},
                           {"agentUserId", std::stoll(kDemoAgentUserId)},
                           {"agentImUserId", kDemoAgentImUserId},
                           {"contactInfo", std::move(contacts)}});
  });
}

}  // namespace sim
