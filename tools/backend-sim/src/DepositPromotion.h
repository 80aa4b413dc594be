#pragma once
// The deposit promotion of users who have not funded a live account: its tiers and cap, and the
// cash bonus the back end credits for a deposit by its own rule. A bonus figure a client sends
// with a deposit is never read: the device only shows what it expects.

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

class DemoWorld;
struct User;

struct PromotionTier {
  const char* id;
  const char* money;
  const char* cashBonus;
  const char* cashback;
  const char* percent;
  const char* choose;
};

// Sorted by amount, as the client's bonus walk expects.
const std::vector<PromotionTier>& depositPromotionTiers();
// The most cash bonus the limited-time promotion grants a user in all.
inline constexpr double kPromotionCashBonusLimit = 500;

// Only for users who have not funded a live account yet (`hasDeposited`).
bool hasDepositPromotion(DemoWorld& world, User& user);
// The first deposit earns its tier's cash bonus; later ones earn it up to what is left of the cap.
double promotionCashBonusFor(const User& user, double amount);
// Credits the bonus of a deposit of `amount` US dollars to the user (none without the promotion)
// and answers it as decimal text.
std::string creditPromotionCashBonus(DemoWorld& world, User& user, double amount);
std::string promotionMoneyText(double value);

// The offers' ends, fixed from the moment the world started so every screen counts down to the
// same one (ms since 1970): the card channel's extra cashback, the crypto channel's cash bonus,
// the promotion page's extra cashback, and the limited-time promotion's start and end.
struct PromotionDeadlines {
  std::int64_t cardCashbackEnd, cryptoCashBonusEnd, extraCashbackEnd, limitedStart, limitedEnd;
};
PromotionDeadlines promotionDeadlines(const DemoWorld& world);

}  // namespace sim
