// The rest of the user account service: passwords, e-mail, deletion and communities. Plain
// answers over the demo world.
#include "Envelope.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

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
    if (!u) return envelope(604, "no account with this phone number");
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
  r.add("GET", "/user/auth/userDestroyStatus", true, [](Call&) { return ok(""); });
  r.add("PUT", "/user/auth/destruction", true, [](Call& c) {
    if (textParam(c.params, "serverType").empty() || textParam(c.params, "verificationCode").empty())
      return envelope(kCodeBadRequest, "serverType and verificationCode required");
    return ok();
  });
  r.add("GET", "/association/list", true, [](Call&) {
    return ok(json::array{json::object{{"id", "1"}, {"name", "Traders Club"}, {"status", "NOT_JOINED"}},
                          json::object{{"id", "2"}, {"name", "Gold Circle"}, {"status", "JOINED"}}});
  });
  r.add("POST", "/association/join", true, [](Call& c) {
    if (textParam(c.params, "associationId").empty()) return envelope(kCodeBadRequest, "associationId required");
    return ok();
  });
}

}  // namespace sim
