#include "USER/AGENT/API/OVCustomerManagerNetService.h"

QDLTask OVCustomerManagerNetService::getAgentInfoModelClass(const std::optional<OVModelClass>& modelClass,
                                                            OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/crm/agent/info"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}
