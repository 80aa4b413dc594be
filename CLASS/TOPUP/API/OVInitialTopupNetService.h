#pragma once
// Stand-in for the first-deposit promotion service until the promotion feature lands: the one
// request the deposit route's gate sends. Class operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVInitialTopupNetService : public OVBaseNetwork {
 public:
  // GET "/activity/deposit/info" without parameters.
  static QDLTask getActivityDepositInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                      OVCompletionClosure completion);
};
