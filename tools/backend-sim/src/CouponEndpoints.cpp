// Coupons and communities as far as the client uses them: whether a coupon waits, its claim by id,
// and the user's communities with their join status. No document gives the coupon codes or the
// refusal's code: the ids (DemoWorld.h) and kCodeNotClaimable are our own choices.
#include "Envelope.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kCodeNotClaimable = 3001;  // our choice

}  // namespace

void addCouponEndpoints(Router& r) {
  r.add("GET", "/redpackage/canReceive", true,
        [](Call& c) { return ok(json::object{{"canReceive", !c.user->claimableCoupons.empty()}}); });
  r.add("POST", "/redpackage/get", true, [](Call& c) {
    const std::string id = textParam(c.params, "id");
    if (c.user->claimableCoupons.erase(id) == 0)
      return envelope(kCodeNotClaimable, id.empty() ? "id required" : "this reward is not yours to claim");
    return ok();
  });
  r.add("GET", "/association/list", true, [](Call& c) {
    static const std::map<std::string, std::string> names = {{"1", "Traders Club"}, {"2", "Gold Circle"}};
    json::array list;
    for (const auto& [id, status] : c.user->communities) {
      auto name = names.find(id);
      list.push_back(json::object{{"id", id}, {"name", name == names.end() ? id : name->second}, {"status", status}});
    }
    return ok(list);
  });
  r.add("POST", "/association/join", true, [](Call& c) {
    const std::string id = textParam(c.params, "associationId");
    if (id.empty()) return envelope(kCodeBadRequest, "associationId required");
    auto community = c.user->communities.find(id);
    if (community == c.user->communities.end()) return envelope(kCodeNotFound, "no such community");
    community->second = "JOINED";
    return ok();
  });
}

}  // namespace sim
