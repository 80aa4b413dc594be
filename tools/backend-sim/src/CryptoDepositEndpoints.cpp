// The crypto channel's networks and its orders: an order belongs to the user who created it, and
// only that user can read it. Ids and order numbers count up per back end.
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <atomic>
#include <string>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kCryptoChannel = 103;
constexpr std::int64_t kPaymentWindowMs = 30 * 60 * 1000;

json::object network(std::int64_t id, const char* name, const char* min, const char* max, const char* commission) {
  return {{"id", id},           {"name", name},        {"type", "USDT"},          {"openType", "USDT"},
          {"limitMinMoney", min}, {"limitMaxMoney", max}, {"commission", commission}, {"remark", ""}};
}

json::array networks() {
  return {network(131, "USDT-TRC20", "20", "100000", "1"), network(132, "USDT-ERC20", "500", "1000000", "0.5"),
          network(133, "USDT-BEP20", "10", "50", "0")};
}

const json::object* networkById(const json::array& list, std::int64_t id) {
  for (const auto& n : list)
    if (n.as_object().at("id").as_int64() == id) return &n.as_object();
  return nullptr;
}

std::string textParam(const json::object& params, const char* key) {
  const auto* v = params.if_contains(key);
  return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

std::int64_t nextCryptoOrder() {
  static std::atomic<std::int64_t> next{9001};
  return next++;
}

json::object createOrder(Call& c) {
  const json::array list = networks();
  const json::object* net = networkById(list, intParam(c.params, "channelId", 0));
  if (!net) return envelope(kCodeBadRequest, "Unknown network");
  const std::string money = textParam(c.params, "orderRecharge");
  if (money.empty()) return envelope(kCodeBadRequest, "Please enter an amount");
  const std::int64_t id = nextCryptoOrder();
  json::object order{{"id", id},
                     {"orderNo", "DC" + std::to_string(id)},
                     {"remittanceNo", "R" + std::to_string(id)},
                     {"orderRecharge", money},
                     {"orderMoney", money},
                     {"handingFee", "0"},
                     {"handingFeeRate", net->at("commission")},
                     {"currencyType", "USDT"},
                     {"remittanceStatus", "ORDER"},
                     {"remittanceStatusName", "Unpaid"},
                     {"payChannel", net->at("name")},
                     {"receiveAddress", "TQ7dEmoAddr9xW3pLk2VfN8sRtY6uHjC4b"},
                     {"userId", c.user->id},
                     {"createTime", c.world.now()},
                     {"remainingTime", kPaymentWindowMs}};
  c.user->cryptoOrders.push_back(order);
  return ok(order);
}

json::object transferDetail(Call& c) {
  const std::int64_t id = intParam(c.params, "id", 0);
  for (const auto& order : c.user->cryptoOrders)
    if (order.at("id").as_int64() == id) return ok(order);
  // Another user's order is as unknown as one that never was.
  return envelope(kCodeNotFound, "Order not found");
}

}  // namespace

void addCryptoDepositEndpoints(Router& r) {
  r.add("GET", "/pay/channel/sublist", true, [](Call& c) {
    if (intParam(c.params, "channelId", 0) != kCryptoChannel) return ok(json::array{});
    return ok(networks());
  });
  r.add("POST", "/pay/digital/currency/order", true, createOrder);
  r.add("GET", "/pay/digital/currency/transferDetail", true, transferDetail);
}

}  // namespace sim
