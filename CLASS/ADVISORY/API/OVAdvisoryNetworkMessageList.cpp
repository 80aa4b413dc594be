// Stand-in for the message centre's list call until the message centre lands.
#include "ADVISORY/API/OVAdvisoryNetwork.h"

QDLTask OVAdvisoryNetwork::getMessageListWithType(const std::string& type, int64_t pageNo, int64_t pageSize,
                                                  const std::optional<OVModelClass>& modelClass,
                                                  OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/message/list"),
                          QDLParams{{"type", type}, {"pageNo", pageNo}, {"pageSize", pageSize}}, OVGETMODE, modelClass,
                          std::move(completion));
}
