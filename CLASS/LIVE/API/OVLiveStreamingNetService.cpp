#include "LIVE/API/OVLiveStreamingNetService.h"

QDLTask OVLiveStreamingNetService::livingListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                           OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/live/livingList"), assembleAccountWithParms(std::nullopt), OVGETMODE,
                          modelClass, std::move(completion));
}
