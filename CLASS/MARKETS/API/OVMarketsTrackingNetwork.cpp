#include "MARKETS/API/OVMarketsTrackingNetwork.h"

QDLTask OVMarketsTrackingNetwork::getAIListWithType(const std::string& type, const std::string& category,
                                                    const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p{{"type", type}};
  if (!category.empty()) p["category"] = category;
  return doRequestWithUrl(urlWithSuffixPath("/ai/statistics/list"), assembleAccountWithParms(p), OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVMarketsTrackingNetwork::getmarketFluctuationListWithPageNo(std::int64_t pageNo, std::int64_t pageSize,
                                                                     const ModelClass& modelClass,
                                                                     OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/ai/statistics/marketFluctuationList"),
                          assembleAccountWithParms(QDLParams{{"pageNo", pageNo}, {"pageSize", pageSize}}), OVGETMODE,
                          modelClass, std::move(completion));
}

QDLTask OVMarketsTrackingNetwork::getCategoryListWithModelClass(const ModelClass& modelClass,
                                                                OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/ai/statistics/categoryList"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}
