// The Me tab's one-time tips as decisions: the expiry tip's day count around its window and whole
// days, and which VIP tip each announced state and user record call for.
#include "USER/VC/OVCustomerTips.h"

#include <gtest/gtest.h>

namespace {

TEST(OVCustomerTips, ExpiryTipDaysAroundTheWindow) {
  const struct {
    int64_t ms;
    std::optional<int64_t> days;
  } cases[] = {
      {1, 1},
      {0, std::nullopt},
      {-1, std::nullopt},
      {-86400000, std::nullopt},
      {86400000, 1},
      {86400001, 2},
      {864000000, 10},
      {864000001, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ovCashExpiredTipDays(c.ms), c.days) << c.ms;
}

TEST(OVCustomerTips, VipTipForEachAnnouncedState) {
  const struct {
    const char* name;
    bool storedVip;
    int64_t storedTrial;
    bool vip, trial, running;
    double secondsLeft;
    std::optional<std::string> tip;
    std::optional<bool> storeVip;
    std::optional<int64_t> storeTrial;
  } cases[] = {
      {"a new VIP without trial", false, 0, true, false, false, 0, "Vip_True_Tip", true, std::nullopt},
      {"a trial with more than a day", false, 0, true, true, true, 86401, "Vip_Trial_True_Tip", true, 1},
      {"the started trial again", false, 1, true, true, true, 86401, std::nullopt, std::nullopt, std::nullopt},
      {"a trial of a day or less", false, 0, true, true, true, 86400, "Vip_Trial_Will_Expired", true, 2},
      {"its ending tip again", false, 2, true, true, true, 100, std::nullopt, std::nullopt, std::nullopt},
      {"the ending after the start", false, 1, true, true, true, 100, "Vip_Trial_Will_Expired", true, 2},
      {"no VIP never announced", false, 0, false, false, false, 0, std::nullopt, std::nullopt, std::nullopt},
      {"announced, still VIP", true, 0, true, false, false, 0, std::nullopt, std::nullopt, std::nullopt},
      {"announced, trial still running", true, 1, false, true, true, 50, std::nullopt, std::nullopt, std::nullopt},
      {"announced, both gone", true, 1, false, false, false, -5, "Vip_False_Tip", false, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto d = ovVipTipDecision(c.storedVip, c.storedTrial, c.vip, c.trial, c.running, c.secondsLeft);
    EXPECT_EQ(d.tip, c.tip) << c.name;
    EXPECT_EQ(d.storeVip, c.storeVip) << c.name;
    EXPECT_EQ(d.storeTrial, c.storeTrial) << c.name;
  }
}

}  // namespace
