// The rest of the user account service: passwords, e-mail, deletion and communities. Plain
// answers over the demo world; deletion keeps its state per user.
#include "Envelope.h"
#include "RestApi.h"
#include "ServerTexts.h"
#include "VerificationCodes.h"

namespace sim {

namespace json = boost::json;

namespace {
constexpr std::int64_t kCodeDestroyUnderReview = 551;
constexpr std::int64_t kCodeNoDestroyRequest = 552;
}  // namespace

void addAccountEndpoints(Router& r) {
  r.add("PUT", "/user/auth/password/modify", true, [](Call& c) {
    if (textParam(c.params, "oldPassword") != c.user->password) return envelope(604, "wrong current password");
    const std::string fresh = textParam(c.params, "newPassword");
    if (fresh.size() < 8) return envelope(kCodeBadRequest, "password too short");
    c.user->password = fresh;
    return ok();
  });
  r.add("PUT", "/user/auth/password/reset", false, [](Call& c) {
    if (textParam(c.params, "verificationCode") != "888888") return envelope(630, "wrong verification code");
    User* u = c.world.userByMobile(textParam(c.params, "mobile"));
    if (!u) return envelope(604, serverText(c.http, "No account uses this phone number."));
    const std::string fresh = textParam(c.params, "password");
    if (fresh.size() < 8) return envelope(kCodeBadRequest, "password too short");
    u->password = fresh;
    return ok();
  });
  r.add("PUT", "/user/info/update/email", true, [](Call& c) {
    if (textParam(c.params, "newCode") != "888888") return envelope(630, "wrong verification code");
    // Replacing a bound address needs the code that proved the old one.
    if (!c.user->email.empty() && textParam(c.params, "oldCode") != "888888")
      return envelope(kCodeBadRequest, "verify the bound address first");
    c.user->email = textParam(c.params, "email");
    return ok();
  });
  // Deletion status: 200 "SUBMIT" while a request is under review, 552 when none is pending, and
  // another text once the account is gone.
  r.add("GET", "/user/auth/userDestroyStatus", true, [](Call& c) {
    if (c.user->destroyed) return ok("DESTROYED");
    if (c.user->destroyUnderReview) return ok("SUBMIT");
    return envelope(kCodeNoDestroyRequest, "no deletion request pending");
  });
  r.add("PUT", "/user/auth/destruction", true, [](Call& c) {
    const std::string type = textParam(c.params, "serverType");
    const std::string code = textParam(c.params, "verificationCode");
    if (type.empty() || code.empty()) return envelope(kCodeBadRequest, "serverType and verificationCode required");
    if (type != "DEMO" && type != "LIVE") return envelope(kCodeBadRequest, "unknown serverType");
    if (c.user->codesSentFor.count("PHONE") == 0 || (code != kDemoVerificationCode && code != kDemoPayeeVerificationCode))
      return envelope(630, "wrong verification code");
    if (c.user->destroyUnderReview) return envelope(kCodeDestroyUnderReview, "a deletion request is already under review");
    if (type == "LIVE") {
      for (const char* key : {"documentType", "idNo", "img", "name"})
        if (textParam(c.params, key).empty()) return envelope(kCodeBadRequest, std::string(key) + " required");
      c.user->destroyUnderReview = true;
      return ok();
    }
    // The client picks the demo route from its own view of the accounts; the decision is ours.
    if (c.world.hasUsableLiveAccount(*c.user))
      return envelope(kCodeBadRequest, "an account with a live trading account is deleted through review");
    c.user->destroyed = true;
    c.world.revokeTokensOf(c.user->id);
    return ok();
  });
}

}  // namespace sim
