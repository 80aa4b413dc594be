#pragma once
// The account-manager service: the manager's record, the customer's evaluation of the manager and
// its update, and feedback about the manager (with a request for another one, confirmed by an
// SMS code). Class operations only; each returns the started task and completes on the main
// thread. The optional texts ("image", "verificationCode") are left out when empty.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <optional>
#include <string>

class OVCustomerManagerNetService : public OVBaseNetwork {
 public:
  // GET "/crm/agent/info"; an empty "data" means the user has no manager.
  static QDLTask getAgentInfoModelClass(const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion);
  // GET "/crm/agent/evaluation" with "agentId".
  static QDLTask getAgentEvaluationWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                  const std::string& agentId, OVCompletionClosure completion);
  // PUT "/crm/agent/evaluation/update".
  static QDLTask updateAgentEvaluationWithAgentId(const std::string& agentId, const std::string& attitudeRating,
                                                  const std::string& content, const std::string& image,
                                                  const std::string& responseTimelyRating,
                                                  OVCompletionClosure completion);
  // POST "/crm/agent/feedback".
  static QDLTask submitAgentFeedbackWithAgentId(const std::string& agentId, bool applyChangeAgent,
                                                const std::string& content, const std::string& image,
                                                const std::string& verificationCode, OVCompletionClosure completion);
};
