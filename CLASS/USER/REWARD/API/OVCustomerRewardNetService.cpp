#include "USER/REWARD/API/OVCustomerRewardNetService.h"

QDLTask OVCustomerRewardNetService::getBonusInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                               OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/activity/bonus/bonusInfo"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}
