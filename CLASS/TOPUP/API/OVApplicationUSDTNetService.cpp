#include "TOPUP/API/OVApplicationUSDTNetService.h"

#include "UTIL/MARKETS/OVMarketsUtil.h"

QDLTask OVApplicationUSDTNetService::getTutorialWithCompletionBlock(OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/tutorial"), std::nullopt, OVGETMODE, std::nullopt,
                          std::move(completion));
}

QDLTask OVApplicationUSDTNetService::addUSDTWithChannelId(int64_t channelId, const Text& orderRecharge,
                                                          const ModelClass& modelClass,
                                                          OVCompletionClosure completion) {
  const QDLParams p{{"channelId", channelId}, {"orderRecharge", orderRecharge.value_or("")}};
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/order"), OVMarketsUtil::assembleAccountWithParms(&p),
                          OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationUSDTNetService::getUSDTWithUSDTId(const std::string& usdtId, const ModelClass& modelClass,
                                                       OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/transferDetail"), QDLParams{{"id", usdtId}},
                          OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationUSDTNetService::cancelUSDTWithTransfarId(int64_t transferId, const ModelClass& modelClass,
                                                              OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/cancelTransfer"),
                          QDLParams{{"id", std::to_string(transferId)}}, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationUSDTNetService::submitUSDTInfoWithActualMoney(const Text& actualMoney, const Text& from,
                                                                   const Text& txID, const Text& remittanceNo,
                                                                   const Text& pictureVoucher,
                                                                   const ModelClass& modelClass,
                                                                   OVCompletionClosure completion) {
  QDLParams p{{"amount", actualMoney.value_or("")},
              {"from", from.value_or("")},
              {"txID", txID.value_or("")},
              {"remittanceNo", remittanceNo.value_or("")}};
  if (pictureVoucher && !pictureVoucher->empty()) p["pictureVoucher"] = *pictureVoucher;
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/transferInfo"), p, OVPOSTMODE, modelClass,
                          std::move(completion));
}

QDLTask OVApplicationUSDTNetService::getUSDTListWithPageNo(int64_t pageNo, uint64_t pageSize,
                                                           const ModelClass& modelClass,
                                                           OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/transferList"),
                          QDLParams{{"pageNo", pageNo}, {"pageSize", pageSize}}, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVApplicationUSDTNetService::getOrderDetailWithOrderNo(const Text& orderNo, const ModelClass& modelClass,
                                                               OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/transferDetail"),
                          QDLParams{{"orderNo", orderNo.value_or("")}}, OVGETMODE, modelClass, std::move(completion));
}
