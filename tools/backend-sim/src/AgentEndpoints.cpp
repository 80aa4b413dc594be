// The account manager's evaluation and feedback. A request for another manager is granted only
// with the demo code after a code went to the caller's own phone on record ("/user/vcode/send"),
// never for a user without a phone. The refusals' codes are the simulator's own choice.
#include "Envelope.h"
#include "RestApi.h"
#include "VerificationCodes.h"

#include <cstdlib>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kCodeNoPhone = 634;        // our choice
constexpr std::int64_t kCodeWrongCode = 635;      // our choice

bool isOwnAgent(const std::string& agentId) { return agentId == kDemoAgentId; }

bool isRating(const std::string& text) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && v >= 0 && v <= 5;
}

}  // namespace

void addAgentEndpoints(Router& r) {
  r.add("GET", "/crm/agent/evaluation", true, [](Call& c) {
    if (!isOwnAgent(textParam(c.params, "agentId"))) return envelope(kCodeNotFound, "not your account manager");
    // No evaluation yet: no data, as the live back end answers.
    if (c.user->agentEvaluation.empty()) return ok(nullptr);
    json::object evaluation = c.user->agentEvaluation;
    evaluation["agentId"] = kDemoAgentId;
    evaluation["name"] = kDemoAgentName;
    return ok(evaluation);
  });
  r.add("PUT", "/crm/agent/evaluation/update", true, [](Call& c) {
    if (!isOwnAgent(textParam(c.params, "agentId"))) return envelope(kCodeNotFound, "not your account manager");
    json::object evaluation;
    for (const char* key : {"attitudeRating", "responseTimelyRating", "content", "image"})
      evaluation[key] = textParam(c.params, key);
    for (const char* key : {"attitudeRating", "responseTimelyRating"})
      if (!isRating(textParam(c.params, key))) return envelope(kCodeBadRequest, std::string(key) + " is a rating from 0 to 5");
    c.user->agentEvaluation = std::move(evaluation);
    return ok();
  });
  r.add("POST", "/crm/agent/feedback", true, [](Call& c) {
    if (!isOwnAgent(textParam(c.params, "agentId"))) return envelope(kCodeNotFound, "not your account manager");
    const bool change = textParam(c.params, "applyChangeAgent") == "1" || textParam(c.params, "applyChangeAgent") == "true";
    if (change) {
      if (c.user->mobile.empty()) return envelope(kCodeNoPhone, "no phone number on record");
      if (c.user->codesSentFor.count("PHONE") == 0) return envelope(kCodeNoCodeSent, "ask for a verification code first");
      // The code page takes four digits: the gateway's four-character demo code counts too.
      const std::string code = textParam(c.params, "verificationCode");
      if (!acceptsUserCode(*c.user, "PHONE", code) && code != kDemoPayeeVerificationCode)
        return envelope(kCodeWrongCode, "the verification code is wrong");
    }
    c.user->agentFeedback.push_back(c.params);
    return ok();
  });
}

}  // namespace sim
