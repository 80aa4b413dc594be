// The deposit form's ways of paying: payment-page addresses (an in-app page that reports a new
// order number through "rechargeEvent", and an external page), bank-remittance orders and the
// crypto purchase tutorial. Order numbers and ids count up per back end. A remittance order of a
// promotion user earns the cash bonus the back end works out itself (DepositPromotion.h).
#include "DemoWorld.h"
#include "DepositPromotion.h"
#include "Envelope.h"
#include "FileEndpoints.h"
#include "FundsTexts.h"
#include "RestApi.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <string>

namespace sim {

namespace json = boost::json;

namespace {

// A bank transfer arrives in one to three working days, as its channel says; the result page says the longest.
constexpr std::int64_t kBankTransferArrivalMinutes = 3 * 24 * 60;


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

// Remittance orders ---

constexpr std::int64_t kRemittanceWindowMs = 30 * 60 * 1000;
constexpr double kRemittanceRate = 7.15;  // CNY per USD

std::string moneyText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

void setRemittanceStatus(json::object& order, const char* word, const char* name) {
  order["remittanceStatus"] = word;
  order["remittanceStatusName"] = name;
}

json::object newRemittanceOrder(std::int64_t id, const std::string& recharge, std::int64_t createTime) {
  const std::string idText = std::to_string(id);
  json::object order{{"id", id},
                     {"orderNo", "RM" + idText},
                     // The order screen shows the reference as the order number the records list shows.
                     {"remittanceNo", "RM" + idText},
                     {"orderRecharge", recharge},
                     {"orderMoney", moneyText(std::strtod(recharge.c_str(), nullptr) * kRemittanceRate)},
                     {"currencyType", "CNY"},
                     {"exchangeRate", "7.15"},
                     {"handingFee", "0"},
                     {"handingFeeRate", "0"},
                     {"createTime", createTime},
                     // Two account lines on purpose: the client must show both, in this order.
                     {"receiptInfo", json::array{
                                         json::object{{"fieldName", "Account name"}, {"fieldValue", "Vuvuz Markets Ltd"}},
                                         json::object{{"fieldName", "Bank"}, {"fieldValue", "Demo Commercial Bank"}},
                                         json::object{{"fieldName", "Account number"}, {"fieldValue", "6222 0210 0101 8888"}},
                                         json::object{{"fieldName", "Alternative account number"},
                                                      {"fieldValue", "6222 0210 0101 9999"}},
                                         json::object{{"fieldName", "SWIFT"}, {"fieldValue", "DCBKCNSH"}},
                                     }}};
  setRemittanceStatus(order, "ORDER", "Unpaid");
  return order;
}

// The user's orders; the demo world's user starts with two older ones (one paid, one cancelled).
std::vector<json::object>& seededRemittanceOrders(Call& c) {
  auto& orders = c.user->remittanceOrders;
  if (!c.user->remittanceSeeded) {
    c.user->remittanceSeeded = true;
    const std::int64_t day = 24 * 60 * 60 * 1000;
    json::object paid = newRemittanceOrder(6001, "200", c.world.now() - 3 * day);
    setRemittanceStatus(paid, "SUCCESS", "Credited");
    paid["actualRecharge"] = "200";
    paid["actualMoney"] = "1430.00";
    paid["userName"] = "Hanako Sato";
    paid["userCardNo"] = "6222 0210 8888";
    paid["userActualMoney"] = "1430.00";
    paid["userTime"] = paid.at("createTime").as_int64() + 60 * 60 * 1000;
    // The receipt the payer uploaded with the proof, for the amount paid.
    paid["pictureVoucher"] = homePicturesBase(c.http.host) + "VOUCHER-6001-143000.png";
    json::object cancelled = newRemittanceOrder(6002, "50", c.world.now() - day);
    setRemittanceStatus(cancelled, "CANCEL", "Cancelled");
    orders.insert(orders.begin(), {paid, cancelled});
  }
  return orders;
}

// The order as answered now: the pay time counts down from its creation, and an unpaid order
// whose time ran out has timed out.
json::object remittanceAnswer(const Call& c, json::object order) {
  const std::int64_t left = order.at("createTime").as_int64() + kRemittanceWindowMs - c.world.now();
  const bool unpaid = order.at("remittanceStatus") == "ORDER";
  if (unpaid && left <= 0) setRemittanceStatus(order, "TIMEOUT", "Timed out");
  order["remainingTime"] = unpaid && left > 0 ? left : 0;
  order["remittanceStatusName"] = fundsText(c.http, std::string(order.at("remittanceStatusName").as_string()));
  if (auto* lines = order.if_contains("receiptInfo"); lines && lines->is_array())
    for (auto& line : lines->as_array())
      if (auto* name = line.as_object().if_contains("fieldName"); name && name->is_string())
        *name = fundsText(c.http, std::string(name->as_string()));
  return order;
}

// Only the user's own order, by id; anyone else's is as unknown as one that never was.
json::object* ownRemittanceOrder(Call& c) {
  const std::int64_t id = intParam(c.params, "id", 0);
  for (auto& order : seededRemittanceOrders(c))
    if (order.at("id").as_int64() == id) return &order;
  return nullptr;
}

json::object remittanceDetail(Call& c) {
  if (json::object* order = ownRemittanceOrder(c)) return ok(remittanceAnswer(c, *order));
  return envelope(kCodeNotFound, "Order not found");
}

json::object remittanceCancel(Call& c) {
  json::object* order = ownRemittanceOrder(c);
  if (!order) return envelope(kCodeNotFound, "Order not found");
  if (remittanceAnswer(c, *order).at("remittanceStatus") != "ORDER")
    return envelope(kCodeBadRequest, "This order can no longer be cancelled");
  setRemittanceStatus(*order, "CANCEL", "Cancelled");
  return ok(nullptr);
}

// "yyyy-MM-dd HH:mm" read as UTC milliseconds; 0 when it is not that.
std::int64_t remittanceTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &y, &mo, &d, &h, &mi) != 5) return 0;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  return std::int64_t(timegm(&tm)) * 1000;
}

json::object remittanceProof(Call& c) {
  const std::string remittanceNo = depositText(c.params, "remittanceNo");
  json::object* order = nullptr;
  for (auto& candidate : seededRemittanceOrders(c))
    if (!remittanceNo.empty() && candidate.at("remittanceNo") == remittanceNo.c_str()) order = &candidate;
  if (!order) return envelope(kCodeNotFound, "Order not found");
  const auto status = remittanceAnswer(c, *order).at("remittanceStatus");
  if (status != "ORDER" && status != "WAIT") return envelope(kCodeBadRequest, "This order takes no payment report");
  const std::string money = depositText(c.params, "actualMoney");
  const std::string cardNo = depositText(c.params, "cardNo");
  const std::string name = depositText(c.params, "name");
  const std::string voucher = depositText(c.params, "pictureVoucher");
  if (money.empty() || cardNo.empty() || name.empty())
    return envelope(kCodeBadRequest, "Please enter the amount, account number and name");
  if (voucher.empty()) return envelope(kCodeBadRequest, "Please upload the payment voucher");
  (*order)["userActualMoney"] = money;
  (*order)["userCardNo"] = cardNo;
  (*order)["userName"] = name;
  (*order)["userTime"] = remittanceTime(depositText(c.params, "time"));
  (*order)["userRemark"] = depositText(c.params, "remark");
  (*order)["pictureVoucher"] = voucher;
  const bool first = status == "ORDER";
  setRemittanceStatus(*order, "WAIT", "Waiting for check");
  if (first) {
    // The deposit result page finds the order from now on.
    c.user->depositOrders.push_back(DepositOrder{std::string(order->at("orderNo").as_string()), "WAIT",
                                                 std::string(order->at("orderRecharge").as_string()), "0", "0", "CNY",
                                                 money, "", kBankTransferArrivalMinutes});
  }
  return ok(nullptr);
}

json::object remittanceList(Call& c) {
  json::array all;
  const auto& orders = seededRemittanceOrders(c);
  for (auto it = orders.rbegin(); it != orders.rend(); ++it) all.push_back(remittanceAnswer(c, *it));
  return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
}

json::object remittanceOrder(Call& c) {
  if (intParam(c.params, "channelId", 0) != kRemittanceChannel)
    return envelope(kCodeBadRequest, "This channel takes no remittance");
  const std::string money = depositText(c.params, "orderRecharge");
  if (money.empty()) return envelope(kCodeBadRequest, "Please enter an amount");
  const std::int64_t id = nextDepositNumber();
  // Any bonus figure in the request is left unread: the back end credits its own.
  const std::string cashBonus = creditPromotionCashBonus(c.world, *c.user, std::strtod(money.c_str(), nullptr));
  json::object order = newRemittanceOrder(id, money, c.world.now());
  order["cashBonus"] = cashBonus;
  order["accountId"] = depositText(c.params, "accountId");
  order["status"] = "ORDER";
  seededRemittanceOrders(c).push_back(order);
  return ok(remittanceAnswer(c, order));
}

}  // namespace

void addDepositFlowEndpoints(Router& r) {
  r.add("GET", "/pay/h5/h5Page", true, h5Page);
  r.add("POST", "/pay/remittance/order", true, remittanceOrder);
  r.add("GET", "/pay/remittance/transferDetail", true, remittanceDetail);
  r.add("POST", "/pay/remittance/cancelTransfer", true, remittanceCancel);
  r.add("POST", "/pay/remittance/transferInfo", true, remittanceProof);
  r.add("GET", "/pay/remittance/transferList", true, remittanceList);
  r.add("GET", "/pay/digital/currency/tutorial", true, [](Call& c) {
    const std::string base = "http://" + depositHost(c) + "/web/pay/";
    return ok(json::object{{"url", base + "crypto-buy.html"}, {"videoUrl", base + "crypto-video.html"}});
  });
}

}  // namespace sim
