#pragma once
// Stand-in for the bonus service until the bonus centre lands: only the summary. Class
// operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVCustomerRewardNetService : public OVBaseNetwork {
 public:
  // GET "/activity/bonus/bonusInfo".
  static QDLTask getBonusInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                            OVCompletionClosure completion);
};
