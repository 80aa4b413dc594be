#pragma once
// Stand-in for the account-manager service until its feature lands: only the manager record.
// Class operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVCustomerManagerNetService : public OVBaseNetwork {
 public:
  // GET "/crm/agent/info"; an empty "data" means the user has no manager.
  static QDLTask getAgentInfoModelClass(const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion);
};
