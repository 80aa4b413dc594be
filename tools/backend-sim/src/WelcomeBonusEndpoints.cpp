// The welcome-bonus summary: the same amounts for everyone, the step flags from the user's
// accounts. Logged out, the flags are all false, so a visitor sees what registering earns.
#include "Broker.h"
#include "Envelope.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

namespace {

// Users of the demo world who have made their first deposit.
bool welcomeBonusDeposited(const User& user) { return user.id == "10002"; }

json::object welcomeBonusSummary(DemoWorld& world, User* user) {
  bool live = false;
  bool livePosition = false;
  if (user) {
    for (TradeAccount* a : world.accountsOf(user->id)) {
      if (a->type != "LIVE") continue;
      live = true;
      if (!world.broker().positionsJson(*a).empty()) livePosition = true;
    }
  }
  return json::object{{"totalWelcomeBonus", "150.00"},
                      {"openAccountCashBonus", "100.00"},
                      {"openAccountCashBack", "20.00"},
                      {"firstDepositMaxCashBonus", "1000.00"},
                      {"limitedTimeDepositMaxCashBonus", "300.00"},
                      {"limitedTimeDepositLeftCashBonus", "120.00"},
                      {"kycCashBonus", "20.00"},
                      {"lossMoneyCashBonus", "30.00"},
                      {"demoBonus", "100000.00"},
                      {"finishFirstDeposit", user && welcomeBonusDeposited(*user)},
                      {"kyc", user && world.identityStatus(*user) == "APPROVED"},
                      {"openLiveAccount", live},
                      {"liveOpenPosition", livePosition}};
}

}  // namespace

void addWelcomeBonusEndpoints(Router& r) {
  r.add("GET", "/activity/welcome/bonusInfo", false,
        [](Call& c) { return ok(welcomeBonusSummary(c.world, c.user)); });
}

}  // namespace sim
