// The referral service as far as the client uses it yet: the signed-in inviter's own link.
#include "Envelope.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

void addInviteEndpoints(Router& r) {
  r.add("GET", "/activity/invite/inviterData", true, [](Call& c) {
    const std::string code = "VZ" + c.user->id;
    return ok(json::object{{"inviteCode", code}, {"inviteAddress", "https://vuvuz.example/invite?code=" + code}});
  });
}

}  // namespace sim
