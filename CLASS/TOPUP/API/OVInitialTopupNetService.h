#pragma once
// The deposit promotion's REST calls: the promotion the deposit route opens with, and three
// first-deposit calls that no screen uses yet. Class operations only; completions on the main
// thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <string>

class OVInitialTopupNetService : public OVBaseNetwork {
 public:
  // GET "/activity/deposit/info" without parameters.
  static QDLTask getActivityDepositInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                      OVCompletionClosure completion);
  // GET "/activity/firstRecharge/getFirstRechargeInfo" without parameters.
  static QDLTask getFirstRechargeInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                    OVCompletionClosure completion);
  // GET "/activity/firstRecharge/calcBonusAndCash" with "money" and "surplusExpireTime" in
  // milliseconds (the seconds given times 1000).
  static QDLTask calcBonusAndCashWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                const std::string& money, double surplusExpireTime,
                                                OVCompletionClosure completion);
  // POST "/activity/firstRecharge/deposit"; the answer's data is not mapped.
  static QDLTask depositWithChannelId(const std::string& channelId, const std::string& rewardId,
                                      OVCompletionClosure completion);
};
