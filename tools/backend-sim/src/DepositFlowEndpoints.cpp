// The deposit form's ways of paying: payment-page addresses (an in-app page that reports a new
// order number through "rechargeEvent", and an external page), bank-remittance orders and the
// crypto purchase tutorial. Order numbers and ids count up per back end. A remittance order of a
// promotion user earns the cash bonus the back end works out itself (DepositPromotion.h).
#include "DemoWorld.h"
#include "DepositPromotion.h"
#include "Envelope.h"
#include "RestApi.h"

#include <atomic>
#include <cstdlib>
#include <string>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kInAppPageChannel = 104;
constexpr std::int64_t kExternalPageChannel = 105;
constexpr std::int64_t kRemittanceChannel = 102;

std::string depositText(const json::object& params, const char* key) {
  const auto* v = params.if_contains(key);
  return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

std::string depositHost(const Call& c) { return c.http.host.empty() ? std::string("127.0.0.1") : c.http.host; }

std::int64_t nextDepositNumber() {
  static std::atomic<std::int64_t> next{7001};
  return next++;
}

json::object h5Page(Call& c) {
  const std::int64_t channel = intParam(c.params, "channelId", 0);
  const std::string money = depositText(c.params, "money");
  if (money.empty()) return envelope(kCodeBadRequest, "Please enter an amount");
  const std::string orderNo = "H5" + std::to_string(nextDepositNumber());
  if (channel == kInAppPageChannel)
    return ok(json::object{
        {"openAddress", "http://" + depositHost(c) + "/web/pay/h5.html?orderNo=" + orderNo + "&money=" + money}});
  if (channel == kExternalPageChannel)
    return ok(json::object{{"openAddress", "https://" + depositHost(c) + "/web/pay/external.html?orderNo=" + orderNo}});
  return envelope(kCodeBadRequest, "This channel has no payment page");
}

json::object remittanceOrder(Call& c) {
  if (intParam(c.params, "channelId", 0) != kRemittanceChannel)
    return envelope(kCodeBadRequest, "This channel takes no remittance");
  const std::string money = depositText(c.params, "orderRecharge");
  if (money.empty()) return envelope(kCodeBadRequest, "Please enter an amount");
  const std::int64_t id = nextDepositNumber();
  // Any bonus figure in the request is left unread: the back end credits its own.
  const std::string cashBonus = creditPromotionCashBonus(c.world, *c.user, std::strtod(money.c_str(), nullptr));
  return ok(json::object{{"id", id},
                         {"cashBonus", cashBonus},
                         {"orderRecharge", money},
                         {"accountId", depositText(c.params, "accountId")},
                         {"status", "ORDER"},
                         {"createTime", c.world.now()}});
}

}  // namespace

void addDepositFlowEndpoints(Router& r) {
  r.add("GET", "/pay/h5/h5Page", true, h5Page);
  r.add("POST", "/pay/remittance/order", true, remittanceOrder);
  r.add("GET", "/pay/digital/currency/tutorial", true, [](Call& c) {
    const std::string base = "http://" + depositHost(c) + "/web/pay/";
    return ok(json::object{{"url", base + "crypto-buy.html"}, {"videoUrl", base + "crypto-video.html"}});
  });
}

}  // namespace sim
