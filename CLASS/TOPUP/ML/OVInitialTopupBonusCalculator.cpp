#include "TOPUP/ML/OVInitialTopupBonusCalculator.h"

#include "CATEGORY/NSString+Decimal.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"

#include <cstdlib>

namespace {

enum { kAdd = 0, kSubtract = 1, kMultiply = 2 };

std::string exact(int type, const std::string& one, const std::string& two) {
  return mx_decimalWithType(type, one, two).value_or("0");
}

double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

OVInitialTopupBonus OVInitialTopupBonusOf(const OVApplicationTopupActivityInfoModel* info,
                                          const OVApplicationPathwayModel* payMethod, const std::string& amount) {
  OVInitialTopupBonus out;
  out.bonus = exact(kMultiply, amount, info ? info->cashbackFactor : std::string());
  out.cash = "0";
  if (info) {
    // Server order: the walk stops at the first tier above the amount.
    for (const auto& tier : info->u_depositBonus) {
      if (!tier) continue;
      if (number(amount) < number(tier->money)) break;
      out.cash = tier->cashReward;
    }
    if (!info->firstDeposit) {
      const auto* limited = info->limitedTimeActivityInfo.get();
      std::string remainder = exact(kSubtract, limited ? limited->cashBonusLimit : std::string(),
                                    limited ? limited->acquiredCashBonus : std::string());
      // More received than the cap would show a negative bonus.
      if (number(remainder) < 0) remainder = "0";
      if (number(out.cash) > number(remainder)) out.cash = remainder;
    }
  }
  if (payMethod) {
    if (!payMethod->rewardCashback.empty())
      out.bonus = exact(kAdd, out.bonus, exact(kMultiply, amount, exact(kMultiply, "0.01", payMethod->rewardCashback)));
    if (!payMethod->rewardCashbonus.empty())
      out.cash = exact(kAdd, out.cash, exact(kMultiply, amount, exact(kMultiply, "0.01", payMethod->rewardCashbonus)));
  }
  return out;
}
