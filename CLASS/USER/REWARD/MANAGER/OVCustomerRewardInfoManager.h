#pragma once
// Stand-in for the welcome-bonus manager until it lands: the summary as set by whoever knows it
// (tests, for now) and a count of reload requests. One shared instance, main thread only.

#include <functional>
#include <optional>

struct OVCustomerBonusInfoStandIn {
  bool liveOpenPosition = false;
  bool finishFirstDeposit = false;
};

class OVCustomerRewardInfoManager {
 public:
  static OVCustomerRewardInfoManager& sharedManager();

  // None until the summary has loaded.
  std::optional<OVCustomerBonusInfoStandIn> bonusInfoModel;
  void getBonusWithCompletion(std::function<void()> completion);

  // Stand-in only.
  int reloadsStandIn = 0;

  OVCustomerRewardInfoManager(const OVCustomerRewardInfoManager&) = delete;
  OVCustomerRewardInfoManager& operator=(const OVCustomerRewardInfoManager&) = delete;

 private:
  OVCustomerRewardInfoManager() = default;
};
