#pragma once
// Stand-in for the welcome-bonus manager until it lands: the summary as set by whoever knows it
// (tests, and the Me tab, which loads it), and a count of reload requests. One shared instance,
// main thread only.

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>
#include <string>

struct OVCustomerBonusInfoStandIn {
  bool liveOpenPosition = false;
  bool finishFirstDeposit = false;
  std::string openAccountCashBonus;  // cash bonus for opening a live account, decimal text
  std::string totalWelcomeBonus;
  std::string firstDepositMaxCashBonus;  // the largest first-deposit cash bonus, decimal text
};

BOOST_DESCRIBE_STRUCT(OVCustomerBonusInfoStandIn, (),
                      (liveOpenPosition, finishFirstDeposit, openAccountCashBonus, totalWelcomeBonus,
                       firstDepositMaxCashBonus))

class OVCustomerRewardInfoManager {
 public:
  static OVCustomerRewardInfoManager& sharedManager();

  // None until the summary has loaded.
  std::optional<OVCustomerBonusInfoStandIn> bonusInfoModel;
  void getBonusWithCompletion(std::function<void()> completion);
  // GET "/activity/welcome/bonusInfo": a summary that answers replaces the held one; the
  // completion runs either way.
  void p_loadBonusInfo(std::function<void()> completion);

  // Stand-in only.
  int reloadsStandIn = 0;

  OVCustomerRewardInfoManager(const OVCustomerRewardInfoManager&) = delete;
  OVCustomerRewardInfoManager& operator=(const OVCustomerRewardInfoManager&) = delete;

 private:
  OVCustomerRewardInfoManager() = default;
};
