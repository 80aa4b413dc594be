#include "TOPUP/API/OVApplicationUSDTNetService.h"

#include "UTIL/MARKETS/OVMarketsUtil.h"

QDLTask OVApplicationUSDTNetService::getTutorialWithCompletionBlock(OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/tutorial"), std::nullopt, OVGETMODE, std::nullopt,
                          std::move(completion));
}

QDLTask OVApplicationUSDTNetService::addUSDTWithChannelId(int64_t channelId, const Text& orderRecharge,
                                                          const ModelClass& modelClass, OVCompletionClosure completion) {
  const QDLParams p{{"channelId", channelId}, {"orderRecharge", orderRecharge.value_or("")}};
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/order"), OVMarketsUtil::assembleAccountWithParms(&p),
                          OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationUSDTNetService::getUSDTWithUSDTId(const std::string& usdtId, const ModelClass& modelClass,
                                                       OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/transferDetail"), QDLParams{{"id", usdtId}},
                          OVGETMODE, modelClass, std::move(completion));
}
