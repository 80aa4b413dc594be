// What the client's account gates lead to: the first-deposit promotion. The payee and payout
// requests, which the broker itself refuses unless the caller holds a live account past its
// review and an approved identity check, are the withdrawal service's (WithdrawEndpoints.cpp).
#include "DemoWorld.h"
#include "DepositPromotion.h"
#include "Envelope.h"
#include "FileEndpoints.h"
#include "RestApi.h"
#include "ServerTexts.h"

#include <algorithm>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kCodeNoPromotion = 1001;

json::object tier(const PromotionTier& t) {
  return json::object{{"id", t.id},           {"money", t.money},         {"cashBonus", t.cashBonus},
                      {"cashback", t.cashback}, {"cashPercent", t.percent}, {"choose", t.choose}};
}

json::object payMethod(std::int64_t id, const char* name, const char* min, const char* max, const char* remark) {
  return json::object{{"id", id},           {"name", name},           {"icon", ""},
                      {"type", "CREDITCARD"}, {"openType", "H5"},       {"limitMinMoney", min},
                      {"limitMaxMoney", max}, {"commission", "0"},     {"remark", remark}};
}

// After the first credited deposit the limited-time promotion applies, capped by what is left.
json::object promotion(DemoWorld& world, const User& user, const HttpIn& http) {
  const std::string& host = http.host;
  const PromotionDeadlines ends = promotionDeadlines(world);
  // The method chosen first adds no reward of its own, so the tiers and the bottom bar show one
  // figure until the user picks the wallet and its extra cash bonus.
  json::object card = payMethod(201, "Visa / Mastercard", "10", "800", "Instant, 24/7");
  json::object wallet = payMethod(202, "E-wallet", "50", "5000", "Arrives in minutes");
  wallet["rewardCashbonus"] = "2";
  json::object bank = payMethod(203, "Online banking (IDR)", "10", "10000", "Local banks");
  bank["amountList"] = json::object{{"amount", json::array{"1500000", "7500000", "15000000"}},
                                    {"amountInUSD", json::array{"100", "500", "1000"}},
                                    {"currency", "IDR"},
                                    {"currencySymbol", "Rp"},
                                    {"customAmountDisable", false}};
  card["icon"] = homePicturesBase(host) + "PAY-CARD.png";
  wallet["icon"] = homePicturesBase(host) + "PAY-EWALLET.png";
  bank["icon"] = homePicturesBase(host) + "PAY-ONLINE.png";
  json::array tiers;
  for (const PromotionTier& t : depositPromotionTiers()) tiers.push_back(tier(t));
  return json::object{
      {"title", "First deposit bonus"},
      {"rule", json::array{"Deposit at least $100 within 30 days of registering.",
                           "The cash bonus is credited once the deposit arrives."}},
      {"description", "Get up to #{bonusCap} cash bonus on your first deposit"},
      // The tag is the badge the deposit form shows as it is: a word for the user, not a code.
      {"bonusTag", serverText(http, "First deposit")},
      {"cashbackFactor", "0.02"},
      {"firstDeposit", user.promotionDeposits == 0},
      {"firstDepositActivityInfo", json::object{{"extraCashbackRemainingTime", std::max<std::int64_t>(0, ends.extraCashbackEnd - world.now())}}},
      {"limitedTimeActivityInfo", json::object{{"cashBonusLimit", promotionMoneyText(kPromotionCashBonusLimit)},
                                               {"acquiredCashBonus", promotionMoneyText(user.acquiredCashBonus)},
                                               {"startTime", std::to_string(ends.limitedStart)},
                                               {"endTime", std::to_string(ends.limitedEnd)}}},
      {"depositBonus", std::move(tiers)},
      {"depositHistory",
       json::array{json::object{{"name", "trader"}, {"money", "500"}, {"orderTime", std::to_string(world.now() - 600000)}},
                   json::object{{"name", "Kai"}, {"money", "1000"}, {"time", "12"}}}},
      {"payMethod", json::array{card, wallet, bank}},
  };
}

}  // namespace

void addAccountGateEndpoints(Router& r) {
  r.add("GET", "/activity/deposit/info", true, [](Call& c) {
    // The first-deposit promotion is only for users who have not funded a live account yet.
    if (!hasDepositPromotion(c.world, *c.user))
      return envelope(kCodeNoPromotion, "No first-deposit promotion for this user");
    return ok(promotion(c.world, *c.user, c.http));
  });
}

}  // namespace sim
