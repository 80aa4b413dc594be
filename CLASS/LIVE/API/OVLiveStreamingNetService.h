#pragma once
// Stand-in for the live-stream service until it lands: the one call the Home tab makes. Class
// operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVLiveStreamingNetService : public OVBaseNetwork {
 public:
  // GET "/live/livingList" with the current account's "accountId" when it has one: the rooms on air.
  static QDLTask livingListWithModelClass(const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion);
};
