#include "TOPUP/API/OVInitialTopupNetService.h"

QDLTask OVInitialTopupNetService::getActivityDepositInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                       OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/activity/deposit/info"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}
