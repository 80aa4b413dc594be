// Card deposits: the user's saved cards (numbers kept and answered masked only), the card issuers,
// card payments on the card channel, and the detail of the user's deposit orders of any channel.
// A security code is checked for its one request and never kept or answered. Only the signed-in
// user's cards and orders are found; anyone else's answer "not found". The demo user starts with
// one saved card and the deposit history of DepositRecords.h. A payment of a promotion user earns the cash bonus
// the back end works out itself (DepositPromotion.h).
#include "DemoWorld.h"
#include "DepositPromotion.h"
#include "DepositRecords.h"
#include "Envelope.h"
#include "FundsTexts.h"
#include "RestApi.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kCardChannel = 101;
constexpr const char* kCardCurrency = "HKD";
constexpr double kCardRate = 7.8;
constexpr double kCardCommission = 2.5;
constexpr const char* kDemoUserId = "10001";

struct Issuer {
  const char* name;
  const char* value;
};
constexpr Issuer kIssuers[] = {{"VISA", "Visa"}, {"MASTER", "Mastercard"}, {"JCB", "JCB"}, {"AMEX", "American Express"}};

std::int64_t nextCardNumber() {
  static std::atomic<std::int64_t> next{3001};
  return next++;
}

std::string masked(const std::string& number) {
  if (number.size() <= 4) return "****";
  return "**** **** **** " + number.substr(number.size() - 4);
}

bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char ch) { return std::isdigit(ch) != 0; });
}

std::string money2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

void seedDemo(User& user, std::int64_t now) {
  if (user.cardsSeeded) return;
  user.cardsSeeded = true;
  if (user.id != kDemoUserId) return;
  user.cards.push_back({nextCardNumber(), masked("4111111111111111"), "VISA", "Taro", "Yamada", "2028", "7", now});
  seedDemoDepositOrders(user, now);
}

json::object cardJson(const SavedCard& card) {
  // No "cvv2": the back end never had one to give.
  return {{"id", card.id},
          {"cardNo", card.maskedNo},
          {"createTime", card.createTime},
          {"issuingAuthority", card.issuer},
          {"privacyInfo",
           json::object{{"firstName", card.firstName},
                        {"lastName", card.lastName},
                        {"expiryYear", card.expiryYear},
                        {"expiryMonth", card.expiryMonth}}},
          {"remark", ""}};
}

// What is wrong with a typed card, or empty when it may be used.
std::string typedCardError(const json::object& p) {
  const std::string number = textParam(p, "cardNo");
  if (!allDigits(number) || number.size() > 19) return "Please check the card number";
  if (textParam(p, "firstName").empty() || textParam(p, "lastName").empty()) return "Please enter the card holder";
  const std::string issuer = textParam(p, "cardIssuer");
  if (std::none_of(std::begin(kIssuers), std::end(kIssuers), [&](const Issuer& i) { return issuer == i.name; }))
    return "Please choose the card issuer";
  const std::string year = textParam(p, "expiryYear"), month = textParam(p, "expiryMonth");
  if (!allDigits(year) || year.size() != 4 || !allDigits(month) || month.size() > 2 || std::atoi(month.c_str()) < 1 ||
      std::atoi(month.c_str()) > 12)
    return "Please check the expiry date";
  const std::string cvv2 = textParam(p, "cvv2");
  if (!allDigits(cvv2) || cvv2.size() < 3 || cvv2.size() > 4) return "Please check the security code";
  return "";
}

SavedCard savedFrom(const json::object& p, std::int64_t now) {
  return {nextCardNumber(),          masked(textParam(p, "cardNo")), textParam(p, "cardIssuer"),
          textParam(p, "firstName"), textParam(p, "lastName"),       textParam(p, "expiryYear"),
          textParam(p, "expiryMonth"), now};
}

json::object addCard(Call& c) {
  seedDemo(*c.user, c.world.startMs());
  if (const std::string error = typedCardError(c.params); !error.empty()) return envelope(kCodeBadRequest, error);
  c.user->cards.push_back(savedFrom(c.params, c.world.now()));
  return ok();
}

json::object removeCard(Call& c) {
  seedDemo(*c.user, c.world.startMs());
  const std::int64_t id = intParam(c.params, "cardId", 0);
  auto& cards = c.user->cards;
  const auto at = std::find_if(cards.begin(), cards.end(), [&](const SavedCard& card) { return card.id == id; });
  if (at == cards.end()) return envelope(kCodeNotFound, "No such card");
  cards.erase(at);
  return ok();
}

json::object pay(Call& c) {
  User& user = *c.user;
  seedDemo(user, c.world.startMs());
  if (intParam(c.params, "channelId", 0) != kCardChannel) return envelope(kCodeBadRequest, "This channel takes no card");
  const std::string money = textParam(c.params, "money");
  char* end = nullptr;
  const double amount = std::strtod(money.c_str(), &end);
  if (money.empty() || *end != '\0' || !(amount > 0)) return envelope(kCodeBadRequest, "Please enter an amount");
  const std::int64_t cardId = intParam(c.params, "cardId", 0);
  if (cardId != 0) {
    if (std::none_of(user.cards.begin(), user.cards.end(), [&](const SavedCard& card) { return card.id == cardId; }))
      return envelope(kCodeNotFound, "No such card");
  } else {
    if (const std::string error = typedCardError(c.params); !error.empty()) return envelope(kCodeBadRequest, error);
    const auto* save = c.params.if_contains("saveCard");
    const bool keep = save && ((save->is_bool() && save->as_bool()) || (save->is_string() && (save->as_string() == "true" || save->as_string() == "1")));
    if (keep) user.cards.push_back(savedFrom(c.params, c.world.now()));
  }
  const double fee = amount * kCardCommission / 100;
  DepositOrder order{"CD" + std::to_string(nextCardNumber()), "WAIT", money, money2(fee), "2.5", kCardCurrency,
                     money2((amount + fee) * kCardRate), "", 30};
  // Any bonus figure in the request is left unread: the back end credits its own.
  order.cashBonus = creditPromotionCashBonus(c.world, user, amount);
  order.orderTime = c.world.now();
  user.depositOrders.push_back(order);
  return ok(json::string(order.orderNo));
}

json::object orderDetail(Call& c) {
  seedDemo(*c.user, c.world.startMs());
  const std::string orderNo = textParam(c.params, "orderNo");
  if (const auto found = findDepositOrder(*c.user, orderNo, c.world.startMs()); found) {
    const DepositOrder& o = *found;
    return ok(json::object{{"orderNo", o.orderNo},
                             {"orderStatus", o.status},
                             {"orderRecharge", o.orderRecharge},
                             {"orderMoney", o.orderRecharge},
                             {"handingFee", o.handingFee},
                             {"handingFeeRate", o.handingFeeRate},
                             {"currencyType", o.currencyType},
                             {"paymentMoney", o.paymentMoney},
                             {"failReason", fundsText(c.http, o.failReason)},
                             {"cashBonus", o.cashBonus},
                             {"expectReceiptTime", o.expectReceiptTime}});
  }
  return envelope(kCodeNotFound, "No such order");
}

}  // namespace

void addCardEndpoints(Router& r) {
  r.add("GET", "/pay/card/list", true, [](Call& c) {
    seedDemo(*c.user, c.world.startMs());
    json::array cards;
    for (const SavedCard& card : c.user->cards) cards.push_back(cardJson(card));
    return ok(std::move(cards));
  });
  r.add("POST", "/pay/card/add", true, addCard);
  r.add("POST", "/pay/card/remove", true, removeCard);
  r.add("GET", "/pay/card/issuerList", true, [](Call&) {
    json::array issuers;
    for (const Issuer& i : kIssuers) issuers.push_back(json::object{{"name", i.name}, {"value", i.value}});
    return ok(std::move(issuers));
  });
  r.add("POST", "/pay/creditcard/pay", true, pay);
  r.add("GET", "/pay/order/orderDetail", true, orderDetail);
}

}  // namespace sim
