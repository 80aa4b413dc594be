#pragma once
// The Me tab's one-time tips as plain decisions: the live-account expiry tip's day count and
// which VIP tip is due and what to remember after it. The screen shows them and keeps the stored
// state; these only decide. No state; any thread.

#include <cstdint>
#include <optional>
#include <string>

// Days for "Live_Account_Expired_In_Days_Tip": none for t <= 0 or t > 10 days, else t / 1 day
// rounded up.
std::optional<int64_t> ovCashExpiredTipDays(int64_t timeLeftBeforeExpireMs);

struct OVVipTipDecision {
  std::optional<std::string> tip;      // the localisation key to show
  std::optional<bool> storeVip;        // the VIP state to remember as announced
  std::optional<int64_t> storeTrial;   // the trial stage to remember (1 started, 2 ending)
};

// storedVip and storedTrial are what was announced last; secondsLeft is the trial end minus now.
OVVipTipDecision ovVipTipDecision(bool storedVip, int64_t storedTrial, bool vip, bool trial, bool trialRunning,
                                  double secondsLeft);
