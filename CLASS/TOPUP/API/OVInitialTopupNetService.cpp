#include "TOPUP/API/OVInitialTopupNetService.h"

QDLTask OVInitialTopupNetService::getActivityDepositInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                       OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/activity/deposit/info"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVInitialTopupNetService::getFirstRechargeInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                     OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/activity/firstRecharge/getFirstRechargeInfo"), std::nullopt,
                          OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVInitialTopupNetService::calcBonusAndCashWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                 const std::string& money, double surplusExpireTime,
                                                                 OVCompletionClosure completion) {
  const QDLParams p{{"money", money}, {"surplusExpireTime", surplusExpireTime * 1000}};
  return doRequestWithUrl(urlWithSuffixPath("/activity/firstRecharge/calcBonusAndCash"), p, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVInitialTopupNetService::depositWithChannelId(const std::string& channelId, const std::string& rewardId,
                                                       OVCompletionClosure completion) {
  const QDLParams p{{"channelId", channelId}, {"rewardId", rewardId}};
  return doRequestWithUrl(urlWithSuffixPath("/activity/firstRecharge/deposit"), p, OVPOSTMODE, std::nullopt,
                          std::move(completion));
}
