#include "RUNINFO/OVApplicationRegionNetwork.h"

QDLTask OVApplicationRegionNetwork::getUserRegionWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/user/region"), std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationRegionNetwork::getAvaiableRegionListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                        OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/user/region/available"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVApplicationRegionNetwork::updateRegion(const std::optional<std::string>& code,
                                                 const std::optional<OVModelClass>& modelClass,
                                                 OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/user/region/update"), QDLParams{{"region", code.value_or("")}}, OVPUTMODE,
                          modelClass, std::move(completion));
}
