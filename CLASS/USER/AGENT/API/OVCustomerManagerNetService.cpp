#include "USER/AGENT/API/OVCustomerManagerNetService.h"

#include "NETWORK/NETWORK/OVRequestParms.h"

QDLTask OVCustomerManagerNetService::getAgentInfoModelClass(const std::optional<OVModelClass>& modelClass,
                                                            OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/crm/agent/info"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVCustomerManagerNetService::getAgentEvaluationWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                      const std::string& agentId,
                                                                      OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/crm/agent/evaluation"), QDLParams{{"agentId", agentId}}, OVGETMODE,
                          modelClass, std::move(completion));
}

QDLTask OVCustomerManagerNetService::updateAgentEvaluationWithAgentId(const std::string& agentId,
                                                                      const std::string& attitudeRating,
                                                                      const std::string& content,
                                                                      const std::string& image,
                                                                      const std::string& responseTimelyRating,
                                                                      OVCompletionClosure completion) {
  QDLParams p{{"agentId", agentId},
              {"attitudeRating", attitudeRating},
              {"content", content},
              {"responseTimelyRating", responseTimelyRating}};
  putIfNotEmpty(p, "image", image);
  return doRequestWithUrl(urlWithSuffixPath("/crm/agent/evaluation/update"), p, OVPUTMODE, std::nullopt,
                          std::move(completion));
}

QDLTask OVCustomerManagerNetService::submitAgentFeedbackWithAgentId(const std::string& agentId, bool applyChangeAgent,
                                                                    const std::string& content,
                                                                    const std::string& image,
                                                                    const std::string& verificationCode,
                                                                    OVCompletionClosure completion) {
  QDLParams p{{"agentId", agentId}, {"content", content}, {"applyChangeAgent", applyChangeAgent}};
  putIfNotEmpty(p, "image", image);
  putIfNotEmpty(p, "verificationCode", verificationCode);
  return doRequestWithUrl(urlWithSuffixPath("/crm/agent/feedback"), p, OVPOSTMODE, std::nullopt,
                          std::move(completion));
}
