// The deposit records: "/pay/order/orderList" pages the user's deposit orders of every channel,
// newest first, 20 a page unless asked otherwise. The demo user starts with 24 orders spread
// over the last weeks, so the list has two pages and every status shows once or more.
#include "DepositRecords.h"
#include "Envelope.h"
#include "FundsTexts.h"
#include "RestApi.h"
#include "ServerTexts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace sim {

namespace json = boost::json;

namespace {

constexpr const char* kRecordsDemoUserId = "10001";
constexpr std::int64_t kRecordHourMs = 3600LL * 1000;

// The back end's display text of a status word.
std::string recordStatusName(const std::string& status) {
  static const std::array<std::pair<const char*, const char*>, 9> names{{{"ORDER", "Awaiting payment"},
                                                                          {"WAIT", "Under review"},
                                                                          {"VERIFY_PASS", "Approved"},
                                                                          {"SUCCESS", "Successful"},
                                                                          {"TIMEOUT", "Timed out"},
                                                                          {"FAIL", "Failed"},
                                                                          {"CANCEL", "Cancelled"},
                                                                          {"REFUNDED", "Refunded"},
                                                                          {"PROCESSING", "Processing"}}};
  for (const auto& [word, name] : names)
    if (status == word) return name;
  return status;
}

std::string recordText(const json::object& o, const char* key) {
  const auto* v = o.if_contains(key);
  if (!v) return "";
  if (v->is_string()) return std::string(v->as_string());
  return json::serialize(*v);
}

DepositOrder fromCryptoOrder(const json::object& o) {
  DepositOrder order{recordText(o, "orderNo"),       recordText(o, "remittanceStatus"), recordText(o, "orderRecharge"),
                     recordText(o, "handingFee"),    recordText(o, "handingFeeRate"),   recordText(o, "currencyType"),
                     recordText(o, "orderMoney"),    "",                              30};
  order.channelName = "USDT";
  const auto* time = o.if_contains("createTime");
  order.orderTime = time && time->is_int64() ? time->as_int64() : 0;
  return order;
}

json::object recordJson(const DepositOrder& o, const HttpIn& http) {
  const std::string channel = serverText(http, o.channelName);
  return {{"orderNo", o.orderNo},    {"orderMoney", o.orderRecharge},
          {"orderTime", o.orderTime}, {"orderStatus", o.status},
          {"orderStatusName", fundsText(http, recordStatusName(o.status))},
          {"payChannel", channel},   {"channelName", channel}};
}

}  // namespace

void seedDemoDepositOrders(User& user, std::int64_t now) {
  if (user.depositOrdersSeeded) return;
  user.depositOrdersSeeded = true;
  if (user.id != kRecordsDemoUserId) return;
  auto add = [&](DepositOrder order, const char* channel, std::int64_t hoursAgo) {
    order.channelName = channel;
    order.orderTime = now - hoursAgo * kRecordHourMs;
    user.depositOrders.push_back(std::move(order));
  };
  const char* card = "Visa / Mastercard (HKD)";
  add({"CD5001", "SUCCESS", "100", "2.5", "2.5", "USD", "102.5", "", 30}, card, 2);
  add({"CD5002", "CANCEL", "200", "5", "2.5", "HKD", "1599", "The card issuer declined the payment", 30}, card, 5);
  add({"CD5003", "WAIT", "300", "7.5", "2.5", "HKD", "2398.5", "", 1441}, card, 9);
  // Older orders of the other channels, a day or so apart, every status word among them.
  struct Older {
    const char* channel;
    const char* currency;
    const char* status;
    const char* money;
  };
  static const std::array<Older, 21> older{{{"Bank transfer", "USD", "SUCCESS", "500"},
                                            {"USDT", "USDT", "VERIFY_PASS", "250"},
                                            {"Online banking (IDR)", "IDR", "FAIL", "80"},
                                            {"E-wallet", "USD", "PROCESSING", "50"},
                                            {"Bank transfer", "USD", "TIMEOUT", "1000"},
                                            {"USDT", "USDT", "SUCCESS", "1200.5"},
                                            {"Visa / Mastercard (HKD)", "HKD", "REFUNDED", "60"},
                                            {"Bank transfer", "USD", "ORDER", "300"},
                                            {"E-wallet", "USD", "SUCCESS", "100"},
                                            {"USDT", "USDT", "CANCEL", "75"},
                                            {"Online banking (IDR)", "IDR", "SUCCESS", "400"},
                                            {"Visa / Mastercard (HKD)", "HKD", "SUCCESS", "150"},
                                            {"Bank transfer", "USD", "WAIT", "2000"},
                                            {"USDT", "USDT", "SUCCESS", "35"},
                                            {"E-wallet", "USD", "FAIL", "20"},
                                            {"Visa / Mastercard (HKD)", "HKD", "SUCCESS", "90"},
                                            {"Bank transfer", "USD", "SUCCESS", "750"},
                                            {"USDT", "USDT", "TIMEOUT", "500"},
                                            {"Online banking (IDR)", "IDR", "CANCEL", "45"},
                                            {"Visa / Mastercard (HKD)", "HKD", "SUCCESS", "1000"},
                                            {"Bank transfer", "USD", "SUCCESS", "120"}}};
  for (size_t i = 0; i < older.size(); ++i) {
    const Older& o = older[i];
    const std::string number = std::to_string(4001 + i);
    const bool failed = std::string(o.status) == "FAIL";
    add({"DP" + number, o.status, o.money, "0", "0", o.currency, o.money, failed ? "The payment was declined" : "", 30},
        o.channel, 30 + std::int64_t(i) * 26);
  }
}

std::vector<DepositOrder> depositRecords(User& user, std::int64_t now) {
  seedDemoDepositOrders(user, now);
  std::vector<DepositOrder> all = user.depositOrders;
  for (const auto& order : user.cryptoOrders) all.push_back(fromCryptoOrder(order));
  // Orders of one moment keep the order they were made in, the later first.
  std::reverse(all.begin(), all.end());
  std::stable_sort(all.begin(), all.end(),
                   [](const DepositOrder& a, const DepositOrder& b) { return a.orderTime > b.orderTime; });
  return all;
}

bool hasDeposited(DemoWorld& world, User& user) {
  for (const TradeAccount* a : world.accountsOf(user.id))
    if (a->type == "LIVE" && std::strtod(a->balance.c_str(), nullptr) > 0) return true;
  for (const DepositOrder& o : depositRecords(user, world.startMs()))
    if (o.status == "SUCCESS") return true;
  return false;
}

bool isVip(DemoWorld& world, User& user) { return user.vip || hasDeposited(world, user); }

std::optional<DepositOrder> findDepositOrder(User& user, const std::string& orderNo, std::int64_t now) {
  for (const DepositOrder& o : depositRecords(user, now))
    if (o.orderNo == orderNo) return o;
  return std::nullopt;
}

void addFundsRecordEndpoints(Router& r) {
  r.add("GET", "/pay/order/orderList", true, [](Call& c) {
    json::array all;
    for (const DepositOrder& o : depositRecords(*c.user, c.world.startMs())) all.push_back(recordJson(o, c.http));
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
}

}  // namespace sim
