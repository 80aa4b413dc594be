#include "INVITE/API/OVApplicationInviteNetService.h"

QDLTask OVApplicationInviteNetService::getInviterDataWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                    OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/activity/invite/inviterData"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}
