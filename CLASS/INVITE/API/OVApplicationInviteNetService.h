#pragma once
// The referral service; stand-in with the one call the closed-deal share card needs until the
// referral feature lands. Class operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <optional>

class OVApplicationInviteNetService : public OVBaseNetwork {
 public:
  // GET "/activity/invite/inviterData".
  static QDLTask getInviterDataWithModelClass(const std::optional<OVModelClass>& modelClass,
                                              OVCompletionClosure completion);
};
