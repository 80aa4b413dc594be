#include "FOLLOW/API/OVMasterNetwork.h"

QDLTask OVMasterNetwork::geniusInfoMineWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                      OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/follow/master/mine"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVMasterNetwork::geniusAlternativeProgressWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                 OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/follow/master/masterAlternativeProgress"), std::nullopt, OVGETMODE,
                          modelClass, std::move(completion));
}

QDLTask OVMasterNetwork::followListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                  const std::string& category, const std::string& orderCondition,
                                                  std::int64_t pageNo, std::int64_t pageSize,
                                                  OVCompletionClosure completion) {
  QDLParams parms{{"pageNum", pageNo}, {"pageSize", pageSize}};
  if (!category.empty()) parms["category"] = category;
  if (!orderCondition.empty()) parms["orderCondition"] = orderCondition;
  return doRequestWithUrl(urlWithSuffixPath("/follow/order/orderList"), parms, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVMasterNetwork::geniusEjectWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                   OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/follow/master/masterEject"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVMasterNetwork::getProfitRankingPopupWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                             OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/follow/master/profitRankingPopup"), std::nullopt, OVGETMODE,
                          modelClass, std::move(completion));
}
