#include "HOME/API/OVNewsNetwork.h"

#include "MARKETS/ML/OVMarketsCategoryModel.h"

QDLTask OVNewsNetwork::newsCategoryWithCompletionBlock(OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/news/category"), std::nullopt, OVGETMODE,
                          OVModelClass::of<OVMarketsCategoryModel>(), std::move(completion));
}

QDLTask OVNewsNetwork::newsListWithModelClass(const std::optional<OVModelClass>& modelClass, const std::string& category,
                                              std::int64_t pageNo, std::int64_t pageSize,
                                              OVCompletionClosure completion) {
  QDLParams parms{{"category", category}, {"pageNo", pageNo}, {"pageSize", pageSize}};
  return doRequestWithUrl(urlWithSuffixPath("/news/list"), parms, OVGETMODE, modelClass, std::move(completion));
}
