#include "ADVISORY/API/OVAdvisoryNetwork.h"

QDLTask OVAdvisoryNetwork::checkHasUnReadMessageWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                               OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/message/unread"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}
