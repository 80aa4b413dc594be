#include "FOLLOW/API/OVMasterNetwork.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"

namespace {

QDLTask send(const char* path, std::optional<QDLParams> parms, const std::string& method,
             const OVMasterNetwork::ModelClass& modelClass, OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), std::move(parms), method, modelClass,
                                         std::move(completion));
}

QDLParams paged(std::int64_t pageNum, std::int64_t pageSize) { return {{"pageNum", pageNum}, {"pageSize", pageSize}}; }

// A page of one kind: the kind's entry first, then the page.
QDLParams pagedKind(const char* key, const char* kind, std::int64_t pageNum, std::int64_t pageSize) {
  QDLParams parms{{key, kind}};
  parms["pageNum"] = pageNum;
  parms["pageSize"] = pageSize;
  return parms;
}

QDLTask masterOrders(const char* type, const OVMasterNetwork::ModelClass& modelClass, std::int64_t pageNum,
                     std::int64_t pageSize, const std::string& geniusId, OVCompletionClosure completion) {
  QDLParams parms = paged(pageNum, pageSize);
  parms["masterUserId"] = geniusId;
  parms["type"] = type;
  return send("/follow/order/masterOrderList", parms, OVGETMODE, modelClass, std::move(completion));
}

void addIfNotEmpty(QDLParams& parms, const char* key, const std::optional<std::string>& value) {
  if (value && !value->empty()) parms[key] = *value;
}

}  // namespace

// Published orders ---

QDLTask OVMasterNetwork::followListWithModelClass(const ModelClass& modelClass, const std::string& category,
                                                  const std::string& orderCondition, std::int64_t pageNo,
                                                  std::int64_t pageSize, OVCompletionClosure completion) {
  QDLParams parms = paged(pageNo, pageSize);
  addIfNotEmpty(parms, "category", category);
  addIfNotEmpty(parms, "orderCondition", orderCondition);
  return send("/follow/order/orderList", parms, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::followListWithModelClass(const ModelClass& modelClass,
                                                  const std::optional<std::string>& symbolCode, std::int64_t pageNo,
                                                  std::int64_t pageSize, OVCompletionClosure completion) {
  QDLParams parms = paged(pageNo, pageSize);
  if (symbolCode) parms["symbolCode"] = *symbolCode;
  return send("/follow/order/orderListBySymbolCode", parms, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::geniusLatestOrderListWithModelClass(const ModelClass& modelClass, std::int64_t pageNum,
                                                             std::int64_t pageSize, const std::string& geniusId,
                                                             OVCompletionClosure completion) {
  return masterOrders("NEW", modelClass, pageNum, pageSize, geniusId, std::move(completion));
}

QDLTask OVMasterNetwork::geniusHistoryOrderListWithModelClass(const ModelClass& modelClass, std::int64_t pageNum,
                                                              std::int64_t pageSize, const std::string& geniusId,
                                                              OVCompletionClosure completion) {
  return masterOrders("HISTORY", modelClass, pageNum, pageSize, geniusId, std::move(completion));
}

QDLTask OVMasterNetwork::geniusOrderDetailWithModelClass(const ModelClass& modelClass, const std::string& orderId,
                                                         OVCompletionClosure completion) {
  return send("/follow/order/orderDetail", QDLParams{{"followOrderId", orderId}}, OVGETMODE, modelClass,
              std::move(completion));
}

QDLTask OVMasterNetwork::geniusMyOrderListWithModelClass(const ModelClass& modelClass, bool type,
                                                         std::int64_t pageNum, std::int64_t pageSize,
                                                         OVCompletionClosure completion) {
  return send("/follow/order/mineOrder", pagedKind("mineOrderType", type ? "PUBLISH" : "FOLLOW", pageNum, pageSize),
              OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::geniusPushOrderWithId(const std::string& openOrderId, OVCompletionClosure completion) {
  const auto* account = OVTradeAccountManager::shardManager().currentAccount();
  QDLParams parms{{"openOrderId", openOrderId}, {"accountId", account ? account->accountId : std::string()}};
  return send("/follow/order/publishOrder", parms, OVPOSTMODE, std::nullopt, std::move(completion));
}

QDLTask OVMasterNetwork::geniusBonusWithVolume(const std::string& volume, OVCompletionClosure completion) {
  return send("/follow/order/followBonus", QDLParams{{"volume", volume}}, OVGETMODE, std::nullopt,
              std::move(completion));
}

// Masters and rankings ---

QDLTask OVMasterNetwork::geniusRankingList(const ModelClass& modelClass, const std::string& type,
                                           OVCompletionClosure completion) {
  return send("/follow/master/masterRankingList", QDLParams{{"rankingRequest", type}}, OVGETMODE, modelClass,
              std::move(completion));
}

QDLTask OVMasterNetwork::getProfitTimeWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion) {
  return send("/follow/master/profitRankingDate", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::profitRankingList(const ModelClass& modelClass, std::int64_t daysAgo, std::int64_t pageNo,
                                           std::int64_t pageSize, OVCompletionClosure completion) {
  const QDLParams parms{{"pageNum", std::to_string(pageNo)},
                        {"pageSize", std::to_string(pageSize)},
                        {"daysAgo", std::to_string(daysAgo)}};
  return send("/follow/master/profitRankingList", parms, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::geniusGeniusInfo(const ModelClass& modelClass, const std::optional<std::string>& geniusId,
                                          const std::optional<std::string>& masterType,
                                          OVCompletionClosure completion) {
  QDLParams parms{{"masterUserId", geniusId.value_or("")}};
  addIfNotEmpty(parms, "masterType", masterType);
  return send("/follow/master/masterInfo", parms, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::geniusEjectWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion) {
  return send("/follow/master/masterEject", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::getProfitRankingPopupWithModelClass(const ModelClass& modelClass,
                                                             OVCompletionClosure completion) {
  return send("/follow/master/profitRankingPopup", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::beGeniusHistoryWithModelClass(const ModelClass& modelClass, bool isMonth,
                                                       std::int64_t pageNo, std::int64_t pageSize,
                                                       OVCompletionClosure completion) {
  return send("/follow/master/beMasterHistory", pagedKind("masterType", isMonth ? "MONTH" : "WEEK", pageNo, pageSize),
              OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::geniusAlternativeProgressWithModelClass(const ModelClass& modelClass,
                                                                 OVCompletionClosure completion) {
  return send("/follow/master/masterAlternativeProgress", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::geniusInfoMineWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion) {
  return send("/follow/master/mine", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::focusListWithModelClass(const ModelClass& modelClass, std::int64_t pageNum,
                                                 std::int64_t pageSize, OVCompletionClosure completion) {
  return send("/follow/likeMaster/followList", paged(pageNum, pageSize), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::focusGeniusWithfollowFlag(bool followFlag, const std::string& masterUserId,
                                                   OVCompletionClosure completion) {
  const QDLParams parms{{"followFlag", followFlag ? 1 : 0}, {"masterUserId", masterUserId}};
  return send("/follow/likeMaster/follow", parms, OVGETMODE, std::nullopt, std::move(completion));
}
