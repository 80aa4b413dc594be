#pragma once
// Stand-in for the copy-trading service until it lands: only the calls the session manager makes. Class operations
// only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVMasterNetwork : public OVBaseNetwork {
 public:
  // GET "/follow/master/mine": the user's own master profile.
  static QDLTask geniusInfoMineWithModelClass(const std::optional<OVModelClass>& modelClass,
                                              OVCompletionClosure completion);
};
