#include "FOLLOW/API/OVMasterNetwork.h"

QDLTask OVMasterNetwork::geniusInfoMineWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                      OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/follow/master/mine"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}
