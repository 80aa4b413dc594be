#include "DepositPromotion.h"

#include "DemoWorld.h"
#include "DepositRecords.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sim {

const std::vector<PromotionTier>& depositPromotionTiers() {
  static const std::vector<PromotionTier> tiers{{"1", "100", "10", "2", "10", "1280"},
                                                {"2", "500", "60", "10", "12", "860"},
                                                {"3", "1000", "150", "20", "15", "420"}};
  return tiers;
}

bool hasDepositPromotion(DemoWorld& world, User& user) { return !hasDeposited(world, user); }

double promotionCashBonusFor(const User& user, double amount) {
  double cash = 0;
  for (const PromotionTier& t : depositPromotionTiers())
    if (amount >= std::strtod(t.money, nullptr)) cash = std::strtod(t.cashBonus, nullptr);
  if (user.promotionDeposits == 0) return cash;
  return std::min(cash, std::max(0.0, kPromotionCashBonusLimit - user.acquiredCashBonus));
}

std::string creditPromotionCashBonus(DemoWorld& world, User& user, double amount) {
  if (!hasDepositPromotion(world, user) || !(amount > 0)) return "0";
  const double cash = promotionCashBonusFor(user, amount);
  user.acquiredCashBonus += cash;
  ++user.promotionDeposits;
  return promotionMoneyText(cash);
}

std::string promotionMoneyText(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  std::string text = buf;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

PromotionDeadlines promotionDeadlines(const DemoWorld& world) {
  constexpr std::int64_t day = 24LL * 3600 * 1000;
  const std::int64_t start = world.startMs();
  return {start + 2 * day, start + day, start + day, start - day, start + 6 * day};
}

}  // namespace sim
