#include "TOPUP/API/OVApplicationTopupNetService.h"

#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace {

using Text = OVApplicationTopupNetService::Text;

QDLTask send(const char* path, const std::optional<QDLParams>& p, const std::string& method,
             const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), p, method, modelClass,
                                         std::move(completion));
}

QDLParams withAccount(const QDLParams& p) { return OVMarketsUtil::assembleAccountWithParms(&p); }

QDLParams page(int64_t pageNo, int64_t pageSize) { return {{"pageNo", pageNo}, {"pageSize", pageSize}}; }

void addWhenNotEmpty(QDLParams& p, const char* key, const Text& value) {
  if (value && !value->empty()) p[key] = *value;
}

}  // namespace

QDLTask OVApplicationTopupNetService::getChannelListWithModelClass(const ModelClass& modelClass,
                                                                   OVCompletionClosure completion) {
  return send("/pay/channel/list", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationTopupNetService::getSubChannelListWithChannelId(int64_t channelId, const ModelClass& modelClass,
                                                                     OVCompletionClosure completion) {
  return send("/pay/channel/sublist", QDLParams{{"channelId", channelId}}, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationTopupNetService::getChannelRateWithChannelId(int64_t channelId, const ModelClass& modelClass,
                                                                  OVCompletionClosure completion) {
  return send("/pay/exchange/rate/list", QDLParams{{"channelId", channelId}}, OVGETMODE, modelClass,
              std::move(completion));
}

QDLTask OVApplicationTopupNetService::getH5PayAddressWithChannelId(int64_t channelId, const Text& amount,
                                                                   const ModelClass& modelClass,
                                                                   OVCompletionClosure completion) {
  const QDLParams p{{"channelId", channelId}, {"money", amount.value_or("")}};
  return send("/pay/h5/h5Page", withAccount(p), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationTopupNetService::addRemitWithChannelId(int64_t channelId, const Text& orderRecharge,
                                                            const ModelClass& modelClass,
                                                            OVCompletionClosure completion) {
  const QDLParams p{{"channelId", channelId}, {"orderRecharge", orderRecharge.value_or("")}};
  return send("/pay/remittance/order", withAccount(p), OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationTopupNetService::cancelRemitWithTransfarId(int64_t transferId, const ModelClass& modelClass,
                                                                OVCompletionClosure completion) {
  return send("/pay/remittance/cancelTransfer", QDLParams{{"id", std::to_string(transferId)}}, OVPOSTMODE, modelClass,
              std::move(completion));
}

QDLTask OVApplicationTopupNetService::getRemitWithRemitId(int64_t remitId, const ModelClass& modelClass,
                                                          OVCompletionClosure completion) {
  return send("/pay/remittance/transferDetail", QDLParams{{"id", std::to_string(remitId)}}, OVGETMODE, modelClass,
              std::move(completion));
}

QDLTask OVApplicationTopupNetService::submitRemitInfoWithActualMoney(const Text& actualMoney, const Text& cardNo,
                                                                     const Text& name, const Text& remittanceNo,
                                                                     const Text& pictureVoucher, const Text& remark,
                                                                     const Text& time, const ModelClass& modelClass,
                                                                     OVCompletionClosure completion) {
  QDLParams p{{"actualMoney", actualMoney.value_or("")},
              {"cardNo", cardNo.value_or("")},
              {"name", name.value_or("")},
              {"remittanceNo", remittanceNo.value_or("")}};
  addWhenNotEmpty(p, "time", time);
  addWhenNotEmpty(p, "remark", remark);
  addWhenNotEmpty(p, "pictureVoucher", pictureVoucher);
  return send("/pay/remittance/transferInfo", p, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationTopupNetService::getRemitListWithPageNo(int64_t pageNo, int64_t pageSize,
                                                             const ModelClass& modelClass,
                                                             OVCompletionClosure completion) {
  return send("/pay/remittance/transferList", page(pageNo, pageSize), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationTopupNetService::getOrderDetailWithOrderNo(const Text& orderNo, const ModelClass& modelClass,
                                                                OVCompletionClosure completion) {
  return send("/pay/order/orderDetail", QDLParams{{"orderNo", orderNo.value_or("")}}, OVGETMODE, modelClass,
              std::move(completion));
}

QDLTask OVApplicationTopupNetService::getRechargeHistoryListWithPageNo(int64_t pageNo, int64_t pageSize,
                                                                       const ModelClass& modelClass,
                                                                       OVCompletionClosure completion) {
  return send("/pay/order/orderList", page(pageNo, pageSize), OVGETMODE, modelClass, std::move(completion));
}
