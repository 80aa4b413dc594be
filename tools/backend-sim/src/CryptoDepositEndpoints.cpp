// The crypto channel's networks and its orders: an order belongs to the user who created it, and
// only that user can read, cancel or declare it. Ids and order numbers count up per back end. An
// order waits for payment ("ORDER") for 30 minutes; a declaration moves it to "WAIT" and makes it a
// deposit record the result page can read.
#include "DemoWorld.h"
#include "Envelope.h"
#include "FundsTexts.h"
#include "RestApi.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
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
  // The network's fee, in percent of the amount, comes on top: the payer sends amount and fee
  // (one USDT a dollar).
  const double amount = std::strtod(money.c_str(), nullptr);
  const double feeValue = amount * std::strtod(net->at("commission").as_string().c_str(), nullptr) / 100;
  char fee[32], payable[32];
  std::snprintf(fee, sizeof fee, "%.2f", feeValue);
  std::snprintf(payable, sizeof payable, "%.2f", amount + feeValue);
  json::object order{{"id", id},
                     {"orderNo", "DC" + std::to_string(id)},
                     // One number for the order wherever it shows: the reference the payer quotes too.
                     {"remittanceNo", "DC" + std::to_string(id)},
                     {"orderRecharge", money},
                     {"orderMoney", payable},
                     {"handingFee", fee},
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

// The user's order with `id`, or with `orderNo` when no id is given; null for anyone else's.
json::object* ownOrder(Call& c) {
  const std::int64_t id = intParam(c.params, "id", 0);
  const std::string orderNo = textParam(c.params, "orderNo");
  for (auto& order : c.user->cryptoOrders) {
    if (id != 0 ? order.at("id").as_int64() == id : !orderNo.empty() && order.at("orderNo") == orderNo.c_str())
      return &order;
  }
  return nullptr;
}

json::object* orderByRemittanceNo(Call& c, const std::string& remittanceNo) {
  for (auto& order : c.user->cryptoOrders)
    if (!remittanceNo.empty() && order.at("remittanceNo") == remittanceNo.c_str()) return &order;
  return nullptr;
}

// The order as answered now: the pay time left counts down from its creation.
json::object answered(const Call& c, json::object order) {
  const std::int64_t left = order.at("createTime").as_int64() + kPaymentWindowMs - c.world.now();
  order["remainingTime"] = order.at("remittanceStatus") == "ORDER" && left > 0 ? left : 0;
  order["remittanceStatusName"] = fundsText(c.http, std::string(order.at("remittanceStatusName").as_string()));
  return order;
}

void setStatus(json::object& order, const char* word, const char* name) {
  order["remittanceStatus"] = word;
  order["remittanceStatusName"] = name;
}

json::object transferDetail(Call& c) {
  // Another user's order is as unknown as one that never was.
  if (json::object* order = ownOrder(c)) return ok(answered(c, *order));
  return envelope(kCodeNotFound, "Order not found");
}

json::object cancelTransfer(Call& c) {
  json::object* order = ownOrder(c);
  if (!order) return envelope(kCodeNotFound, "Order not found");
  if (order->at("remittanceStatus") != "ORDER") return envelope(kCodeBadRequest, "This order can no longer be cancelled");
  setStatus(*order, "CANCEL", "Cancelled");
  return ok(nullptr);
}

json::object transferInfo(Call& c) {
  json::object* order = orderByRemittanceNo(c, textParam(c.params, "remittanceNo"));
  if (!order) return envelope(kCodeNotFound, "Order not found");
  const auto& status = order->at("remittanceStatus");
  if (status != "ORDER" && status != "WAIT") return envelope(kCodeBadRequest, "This order takes no declaration");
  const std::string amount = textParam(c.params, "amount");
  const std::string from = textParam(c.params, "from");
  const std::string txId = textParam(c.params, "txID");
  if (amount.empty() || from.empty() || txId.empty())
    return envelope(kCodeBadRequest, "Please enter the amount, sending address and transaction ID");
  const bool first = status == "ORDER";
  (*order)["actualRecharge"] = amount;
  (*order)["actualMoney"] = amount;
  (*order)["fromId"] = from;
  (*order)["txId"] = txId;
  (*order)["pictureVoucher"] = textParam(c.params, "pictureVoucher");
  setStatus(*order, "WAIT", "Under review");
  if (first) {
    const std::string orderNo(order->at("orderNo").as_string());
    const std::string recharge(order->at("orderRecharge").as_string());
    c.user->depositOrders.push_back(
        DepositOrder{orderNo, "WAIT", recharge, "0", "0", "USDT", amount, "", 30});
  }
  return ok(nullptr);
}

json::object transferList(Call& c) {
  json::array all;
  for (auto it = c.user->cryptoOrders.rbegin(); it != c.user->cryptoOrders.rend(); ++it)
    all.push_back(answered(c, *it));
  return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
}

}  // namespace

void addCryptoDepositEndpoints(Router& r) {
  r.add("GET", "/pay/channel/sublist", true, [](Call& c) {
    if (intParam(c.params, "channelId", 0) != kCryptoChannel) return ok(json::array{});
    return ok(networks());
  });
  r.add("POST", "/pay/digital/currency/order", true, createOrder);
  r.add("GET", "/pay/digital/currency/transferDetail", true, transferDetail);
  r.add("POST", "/pay/digital/currency/cancelTransfer", true, cancelTransfer);
  r.add("POST", "/pay/digital/currency/transferInfo", true, transferInfo);
  r.add("GET", "/pay/digital/currency/transferList", true, transferList);
}

}  // namespace sim
