// The welcome-bonus summary: the deposit promotion's figures, the step flags from the user's
// accounts and deposit records. Logged out, the flags are all false, so a visitor sees what
// registering earns.
#include "Broker.h"
#include "DepositPromotion.h"
#include "DepositRecords.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sim {

namespace json = boost::json;

namespace {

std::string moneyText(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

json::object welcomeBonusSummary(DemoWorld& world, User* user) {
  bool live = false;
  bool livePosition = false;
  // What is left of the promotion's cap; nothing once the user funded his account, as the
  // promotion then no longer applies to him.
  const double acquired = user ? user->acquiredCashBonus : 0;
  const double left = user && !hasDepositPromotion(world, *user) ? 0 : kPromotionCashBonusLimit - acquired;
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
                      // The deposit promotion's own figures: its top tier and its cap.
                      {"firstDepositMaxCashBonus", moneyText(std::strtod(depositPromotionTiers().back().cashBonus, nullptr))},
                      {"limitedTimeDepositMaxCashBonus", moneyText(kPromotionCashBonusLimit)},
                      {"limitedTimeDepositLeftCashBonus", moneyText(std::max(0.0, left))},
                      {"kycCashBonus", "20.00"},
                      {"lossMoneyCashBonus", "30.00"},
                      {"demoBonus", "100000.00"},
                      {"finishFirstDeposit", user && hasDeposited(world, *user)},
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
