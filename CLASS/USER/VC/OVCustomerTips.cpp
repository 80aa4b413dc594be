#include "USER/VC/OVCustomerTips.h"

namespace {
constexpr int64_t kDayMs = 86400000;
constexpr int64_t kTipWindowMs = 10 * kDayMs;
constexpr double kDaySeconds = 86400;
}  // namespace

std::optional<int64_t> ovCashExpiredTipDays(int64_t t) {
  // An account already past its time is not "expiring in a day"; whole days read as themselves.
  if (t <= 0 || t > kTipWindowMs) return std::nullopt;
  return (t + kDayMs - 1) / kDayMs;
}

OVVipTipDecision ovVipTipDecision(bool storedVip, int64_t storedTrial, bool vip, bool trial, bool trialRunning,
                                  double secondsLeft) {
  OVVipTipDecision d;
  if (storedVip) {
    if (!vip && !trialRunning) {
      d.tip = "Vip_False_Tip";
      d.storeVip = false;
    }
    return d;
  }
  if (!vip) return d;
  if (!trial) {
    d.tip = "Vip_True_Tip";
  } else if (secondsLeft > kDaySeconds) {
    if (storedTrial == 1) return d;
    d.tip = "Vip_Trial_True_Tip";
    d.storeTrial = 1;
  } else {
    if (storedTrial == 2) return d;
    d.tip = "Vip_Trial_Will_Expired";
    d.storeTrial = 2;
  }
  d.storeVip = true;
  return d;
}
