#include "Broker.h"

#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kLimitLevel = 10;  // stops keep this many ticks from the price
constexpr std::int64_t kDemoLifetimeMs = 30LL * 24 * 3600 * 1000;
constexpr std::int64_t kLiveReviewMs = 60 * 1000;
constexpr std::int64_t kDemoBalanceCents = 10000000;

// A non-negative decimal text as a whole number of 10^-places units; nothing when it is not one
// or has more places (trailing zeros aside).
std::optional<std::int64_t> parseUnits(const std::string& text, int places) {
  if (text.empty() || text.size() > 24) return std::nullopt;
  const auto point = text.find('.');
  std::string whole = text.substr(0, point), fraction = point == std::string::npos ? "" : text.substr(point + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (whole.find_first_not_of("0123456789") != std::string::npos ||
      fraction.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (static_cast<int>(fraction.size()) > places || whole.size() > 12) return std::nullopt;
  fraction.append(places - fraction.size(), '0');
  const std::string digits = (whole.empty() ? "0" : whole) + fraction;
  return std::stoll(digits);
}

// A stop level as sent: absent, empty or "0" is none (0); anything else must be a price.
std::optional<std::int64_t> parseStop(const json::object& params, const char* key, int digits) {
  const std::string text = textParam(params, key);
  if (text.empty()) return 0;
  const auto units = parseUnits(text, digits);
  return units;  // "0" parses as 0: none
}

std::int64_t pow10(int digits) {
  std::int64_t p = 1;
  while (digits-- > 0) p *= 10;
  return p;
}

std::string stopText(std::int64_t units, int digits) { return units ? decimalText(units, digits) : std::string(); }

BrokerAnswer refuse(std::int64_t code, std::string msg) { return {code, std::move(msg), nullptr}; }

std::string idText(const json::object& params, const char* key) { return textParam(params, key); }

// The order of `orders` whose id is `id`; null where there is none.
template <class Order>
Order* orderWithId(std::vector<Order>& orders, const std::string& id) {
  const auto it =
      std::find_if(orders.begin(), orders.end(), [&](const Order& o) { return std::to_string(o.orderId) == id; });
  return it == orders.end() ? nullptr : &*it;
}

}  // namespace

// Accounts ---

Broker::Book& Broker::book(const TradeAccount& account) {
  Book& b = books_[account.accountId];
  if (b.loaded) return b;
  b.loaded = true;
  b.balanceCents = parseUnits(account.balance, 2).value_or(0);
  std::string digits;
  for (char ch : account.accountId)
    if (ch >= '0' && ch <= '9') digits += ch;
  b.mtId = (account.type == "LIVE" ? "61" : "51") + digits;
  b.mtPassword = "Mt5" + digits + "pw";
  if (account.type == "DEMO")
    b.expiresMs = world_.now() + (account.demoLifetimeMs != 0 ? account.demoLifetimeMs : kDemoLifetimeMs);
  if (b.balanceCents > 0)
    b.flows.push_back({b.balanceCents, world_.now() - 24 * 3600 * 1000, "DEPOSIT", "Deposit"});
  return b;
}

json::object Broker::accountJson(const TradeAccount& account) {
  Book& b = book(account);
  const std::int64_t now = world_.now();
  const bool demo = account.type == "DEMO";
  const bool expired = demo && now >= b.expiresMs;
  return {{"accountId", account.accountId},
          {"accountType", account.type},
          {"mtId", b.mtId},
          {"groupId", account.groupId},
          {"underReview", b.underReview && now < b.expiresMs},
          {"expired", expired},
          {"canReset", expired},
          {"timeLeftBeforeExpire", demo ? std::max<std::int64_t>(0, (b.expiresMs - now) / 1000) : 0},
          {"leverage", account.leverage}};
}

json::object Broker::capitalJson(const TradeAccount& account) {
  Book& b = book(account);
  const Totals t = totals(account);
  const std::int64_t equity = b.balanceCents + t.floating;
  const std::string level = t.margin > 0 ? decimalText(equity * 10000 / t.margin, 2) : "0";
  return {{"balance", decimalText(b.balanceCents, 2)},
          {"creadit", "0.00"},
          {"equity", decimalText(equity, 2)},
          {"floatProfitLoss", decimalText(t.floating, 2)},
          {"freeMargin", decimalText(equity - t.margin, 2)},
          {"margin", decimalText(t.margin, 2)},
          {"marginLevel", level},
          {"cashBonusBalance", decimalText(account.cashBonusCents, 2)},
          {"cashBonusDescContent", ""},
          {"cashBonusUseRuleTips", ""}};
}

BrokerAnswer Broker::openAccount(const std::string& userId, const std::string& type, const std::string& leverage) {
  std::int64_t lever = 100;
  if (!leverage.empty()) {
    const auto n = parseUnits(leverage, 0);
    if (!n || *n < 1 || *n > 1000) return refuse(kCodeBadRequest, "leverage must be between 1 and 1000");
    lever = *n;
  }
  if (type != "DEMO" && type != "LIVE") return refuse(kCodeBadRequest, "accountType must be DEMO or LIVE");
  std::string existing;
  for (TradeAccount* a : world_.accountsOf(userId))
    if (a->type == type) existing = a->accountId;
  if (!existing.empty()) {
    TradeAccount& a = *world_.account(existing);
    Book& b = book(a);
    if (type == "LIVE" || world_.now() < b.expiresMs)
      return refuse(kCodeBadRequest, type == "LIVE" ? "a live account exists" : "the demo account is still open");
    // An expired demo starts again with a fresh book.
    a.leverage = static_cast<int>(lever);
    a.balance = decimalText(kDemoBalanceCents, 2);
    books_.erase(a.accountId);
    book(a);
    return {kCodeOk, "success", json::object{{"accountId", a.accountId}}};
  }
  TradeAccount fresh;
  fresh.accountId = (type == "LIVE" ? "L" : "D") + userId;
  fresh.userId = userId;
  fresh.type = type;
  fresh.balance = type == "LIVE" ? "0.00" : decimalText(kDemoBalanceCents, 2);
  fresh.groupId = type == "LIVE" ? "G1" : "";
  fresh.leverage = static_cast<int>(lever);
  const TradeAccount& added = world_.addAccount(fresh);
  Book& b = book(added);
  if (type == "LIVE") {
    b.underReview = true;
    b.expiresMs = world_.now() + kLiveReviewMs;  // the review ends then
  }
  return {kCodeOk, "success", json::object{{"accountId", added.accountId}}};
}

BrokerAnswer Broker::changePassword(const TradeAccount& account, const std::string& oldPassword,
                                    const std::string& newPassword) {
  Book& b = book(account);
  if (oldPassword != b.mtPassword) return refuse(kCodeWrongPassword, "the current password is wrong");
  // 8 to 16 characters of at least two kinds: digits, lower-case, upper-case, punctuation.
  bool digit = false, lower = false, upper = false, mark = false;
  for (unsigned char ch : newPassword) {
    digit |= ch >= '0' && ch <= '9';
    lower |= ch >= 'a' && ch <= 'z';
    upper |= ch >= 'A' && ch <= 'Z';
    mark |= ch > 0x20 && ch < 0x7F && ch != '\\' && !std::isalnum(ch);
  }
  if (newPassword.size() < 8 || newPassword.size() > 16 || int(digit) + int(lower) + int(upper) + int(mark) < 2)
    return refuse(kCodeBadRequest, "the new password must have 8 to 16 characters of at least two kinds");
  b.mtPassword = newPassword;
  return {};
}

// Prices and money ---

Broker::Prices Broker::pricesOf(const Symbol& s, const TradeAccount& account) const {
  const Quote q = world_.quoteOf(s, world_.lastTickMs(), account.groupId);
  return {parseUnits(q.ask, s.digits).value_or(0), parseUnits(q.bid, s.digits).value_or(0)};
}

double Broker::rateToUsd(const std::string& currency, bool gain) const {
  for (const Rate& r : world_.rates())
    if (r.currency == currency) return std::strtod((gain ? r.bid : r.ask).c_str(), nullptr);
  return 1;
}

std::int64_t Broker::profitCents(const Position& p, const Symbol& s, const TradeAccount& account) const {
  const Prices now = pricesOf(s, account);
  return moveCents(s, p.buy ? now.bid - p.openUnits : p.openUnits - now.ask, p.lots);
}

std::int64_t Broker::moveCents(const Symbol& s, std::int64_t diffUnits, std::int64_t lots) const {
  const double perUnit = std::strtod(s.contractSize.c_str(), nullptr) * rateToUsd(s.currency, diffUnits >= 0);
  // units x 10^-digits x lots/100 x contract x rate, in cents
  return std::llround(static_cast<double>(diffUnits) * static_cast<double>(lots) * perUnit /
                      static_cast<double>(pow10(s.digits)));
}

std::int64_t Broker::marginCents(const Symbol& s, std::int64_t lots, std::int64_t priceUnits,
                                 const TradeAccount& account) const {
  const int leverage = std::max(1, std::min(account.leverage, s.leverage));
  const double value = static_cast<double>(priceUnits) / static_cast<double>(pow10(s.digits)) *
                       std::strtod(s.contractSize.c_str(), nullptr) * static_cast<double>(lots) *
                       rateToUsd(s.currency, false);
  return std::llround(value / leverage);  // lots are hundredths, so this is already cents
}

Broker::Totals Broker::totals(const TradeAccount& account) {
  Totals t;
  for (const Position& p : book(account).positions) {
    const Symbol* s = world_.symbol(p.symbol);
    if (!s) continue;
    t.floating += profitCents(p, *s, account);
    t.margin += marginCents(*s, p.lots, p.openUnits, account);
  }
  return t;
}

void Broker::setBalance(const TradeAccount& account, Book& b, std::int64_t cents) {
  b.balanceCents = cents;
  if (TradeAccount* a = world_.account(account.accountId)) a->balance = decimalText(cents, 2);
}

std::optional<std::string> Broker::checkStops(bool buy, std::int64_t reference, std::int64_t sl, std::int64_t tp) const {
  const std::int64_t gap = kLimitLevel;
  if (sl && (buy ? sl > reference - gap : sl < reference + gap)) return "the stop-loss is too close or on the wrong side";
  if (tp && (buy ? tp < reference + gap : tp > reference - gap)) return "the take-profit is too close or on the wrong side";
  return std::nullopt;
}

// Orders ---

std::optional<BrokerAnswer> Broker::readOrder(TradeAccount& account, const json::object& params, Order& order) {
  order.symbol = world_.symbol(textParam(params, "symbol"));
  if (!order.symbol) return refuse(kCodeBadRequest, "unknown symbol");
  const Symbol& s = *order.symbol;
  const std::string direction = textParam(params, "direction");
  if (direction != "BUY" && direction != "SELL") return refuse(kCodeBadRequest, "direction must be BUY or SELL");
  order.buy = direction == "BUY";
  const json::object info = accountJson(account);
  if (info.at("expired").as_bool()) return refuse(kCodeBadRequest, "the demo account has expired");
  if (info.at("underReview").as_bool()) return refuse(kCodeBadRequest, "the account is under review");
  const auto lots = parseUnits(textParam(params, "volume"), 2);
  if (!lots || *lots < parseUnits(s.minVolume, 2).value_or(1) || *lots > parseUnits(s.maxVolume, 2).value_or(5000))
    return refuse(kCodeBadRequest,
                  "volume must be between " + s.minVolume + " and " + s.maxVolume + " in steps of " + s.stepVolume);
  order.lots = *lots;
  const auto sl = parseStop(params, "sl", s.digits), tp = parseStop(params, "tp", s.digits);
  if (!sl || !tp) return refuse(kCodeBadRequest, "stop levels must be prices");
  order.slUnits = *sl;
  order.tpUnits = *tp;
  return std::nullopt;
}

bool Broker::marginAllows(const TradeAccount& account, const Order& order, std::int64_t priceUnits) {
  const Totals t = totals(account);
  return marginCents(*order.symbol, order.lots, priceUnits, account) <= book(account).balanceCents + t.floating - t.margin;
}

BrokerAnswer Broker::openOrder(TradeAccount& account, const json::object& params) {
  Order order;
  if (auto refused = readOrder(account, params, order)) return *refused;
  const Symbol* s = order.symbol;
  const bool buy = order.buy;
  const Prices now = pricesOf(*s, account);
  if (auto problem = checkStops(buy, buy ? now.bid : now.ask, order.slUnits, order.tpUnits))
    return refuse(kCodeBadRequest, *problem);
  const std::int64_t price = buy ? now.ask : now.bid;
  if (!marginAllows(account, order, price)) return refuse(kCodeInsufficientMargin, "insufficient margin");
  Position p;
  p.orderId = nextOrderId_++;
  p.symbol = s->code;
  p.buy = buy;
  p.lots = order.lots;
  p.openUnits = price;
  p.openTimeMs = world_.now();
  p.slUnits = order.slUnits;
  p.tpUnits = order.tpUnits;
  p.copyId = textParam(params, "copyId");
  if (!p.copyId.empty()) p.openReason = "COPY";
  if (!p.copyId.empty()) world_.noteCopy(p.copyId, account.userId);
  book(account).positions.push_back(p);
  return {kCodeOk, "success", json::object{{"orderId", p.orderId}, {"price", decimalText(price, s->digits)}}};
}

void Broker::close(const TradeAccount& account, Book& b, std::size_t index, std::int64_t lots, const std::string& type,
                   const std::string& reason) {
  Position& p = b.positions[index];
  const Symbol* s = world_.symbol(p.symbol);
  Deal d;
  d.dealId = nextDealId_++;
  d.position = p;
  d.position.lots = lots;
  d.lots = lots;
  if (s) {
    const Prices now = pricesOf(*s, account);
    d.closeUnits = p.buy ? now.bid : now.ask;
    d.profitCents = profitCents(d.position, *s, account);
    d.marginCents = marginCents(*s, lots, p.openUnits, account);
  }
  d.closeTimeMs = world_.now();
  d.closeType = type;
  d.closeReason = reason;
  setBalance(account, b, b.balanceCents + d.profitCents);
  b.deals.push_back(d);
  if (lots >= p.lots) b.positions.erase(b.positions.begin() + static_cast<std::ptrdiff_t>(index));
  else p.lots -= lots;
}

void Broker::bookPastDeal(const TradeAccount& account, const std::string& symbol, bool buy, std::int64_t lots,
                          std::int64_t moveUnits, double hoursAgo, const std::string& type,
                          const std::string& reason) {
  const Symbol* s = world_.symbol(symbol);
  if (!s) return;
  const std::int64_t closeMs = world_.now() - static_cast<std::int64_t>(hoursAgo * 3600 * 1000);
  Deal d;
  d.dealId = nextDealId_++;
  d.position.orderId = nextOrderId_++;
  d.position.symbol = symbol;
  d.position.buy = buy;
  d.position.lots = lots;
  d.position.openUnits = pricesOf(*s, account).bid;
  d.position.openTimeMs = closeMs - 90 * 60 * 1000;
  d.lots = lots;
  d.closeUnits = d.position.openUnits + (buy ? moveUnits : -moveUnits);
  d.closeTimeMs = closeMs;
  d.profitCents = moveCents(*s, moveUnits, lots);
  d.marginCents = marginCents(*s, lots, d.position.openUnits, account);
  d.closeType = type;
  d.closeReason = reason;
  book(account).deals.push_back(d);
}

void Broker::clearFlows(const TradeAccount& account) { book(account).flows.clear(); }

void Broker::bookPastFlow(const TradeAccount& account, std::int64_t amountCents, std::int64_t timeMs,
                          const std::string& type, const std::string& desc) {
  book(account).flows.push_back({amountCents, timeMs, type, desc});
}

void Broker::bookFlow(const TradeAccount& account, std::int64_t amountCents, const std::string& type,
                      const std::string& desc) {
  Book& b = book(account);
  b.balanceCents += amountCents;
  b.flows.push_back({amountCents, world_.now(), type, desc});
}

BrokerAnswer Broker::closePosition(TradeAccount& account, const json::object& params) {
  Book& b = book(account);
  const std::string id = idText(params, "orderId");
  Position* position = orderWithId(b.positions, id);
  if (!position) return refuse(kCodeBadRequest, "no open position " + id);
  std::int64_t lots = position->lots;
  if (const std::string volume = textParam(params, "volume"); !volume.empty()) {
    const auto asked = parseUnits(volume, 2);
    if (!asked || *asked <= 0 || *asked > position->lots) return refuse(kCodeBadRequest, "volume must be within the position's lots");
    lots = *asked;
  }
  const std::size_t index = static_cast<std::size_t>(position - b.positions.data());
  close(account, b, index, lots, "CLIENT", "Closed by the client");
  const Deal& d = b.deals.back();
  const Symbol* s = world_.symbol(d.position.symbol);
  return {kCodeOk, "success",
          json::object{{"dealId", d.dealId},
                       {"price", s ? decimalText(d.closeUnits, s->digits) : ""},
                       {"profit", decimalText(d.profitCents, 2)}}};
}

BrokerAnswer Broker::updatePosition(TradeAccount& account, const json::object& params) {
  const std::string id = idText(params, "orderId");
  Position* p = orderWithId(book(account).positions, id);
  const Symbol* s = p ? world_.symbol(p->symbol) : nullptr;
  if (!s) return refuse(kCodeBadRequest, "no open position " + id);
  const auto sl = parseStop(params, "sl", s->digits), tp = parseStop(params, "tp", s->digits);
  if (!sl || !tp) return refuse(kCodeBadRequest, "stop levels must be prices");
  const Prices now = pricesOf(*s, account);
  if (auto problem = checkStops(p->buy, p->buy ? now.bid : now.ask, *sl, *tp)) return refuse(kCodeBadRequest, *problem);
  p->slUnits = *sl;
  p->tpUnits = *tp;
  return {};
}

namespace {

// Which kind of pending order a price makes against the current price of its side.
std::string pendingType(bool buy, std::int64_t price, std::int64_t ask, std::int64_t bid) {
  if (buy) return price < ask ? "BUY_LIMIT" : price > ask ? "BUY_STOP" : "";
  return price > bid ? "SELL_LIMIT" : price < bid ? "SELL_STOP" : "";
}

}  // namespace

BrokerAnswer Broker::addPending(TradeAccount& account, const json::object& params) {
  Order order;
  if (auto refused = readOrder(account, params, order)) return *refused;
  const Symbol* s = order.symbol;
  const auto price = parseUnits(textParam(params, "pendingPrice"), s->digits);
  if (!price || *price == 0) return refuse(kCodeBadRequest, "pendingPrice must be a price");
  const Prices now = pricesOf(*s, account);
  const std::string type = pendingType(order.buy, *price, now.ask, now.bid);
  if (type.empty()) return refuse(kCodeBadRequest, "the pending price equals the current price");
  if (auto problem = checkStops(order.buy, *price, order.slUnits, order.tpUnits)) return refuse(kCodeBadRequest, *problem);
  if (!marginAllows(account, order, *price)) return refuse(kCodeInsufficientMargin, "insufficient margin");
  Pending p{nextOrderId_++, s->code, order.buy, order.lots, *price, order.slUnits, order.tpUnits, world_.now(), type};
  book(account).pendings.push_back(p);
  return {kCodeOk, "success", json::object{{"orderId", p.orderId}, {"type", type}}};
}

BrokerAnswer Broker::cancelPending(TradeAccount& account, const json::object& params) {
  Book& b = book(account);
  const std::string id = idText(params, "orderId");
  const auto removed = std::erase_if(b.pendings, [&](const Pending& p) { return std::to_string(p.orderId) == id; });
  if (!removed) return refuse(kCodeBadRequest, "no pending order " + id);
  return {};
}

BrokerAnswer Broker::updatePending(TradeAccount& account, const json::object& params) {
  const std::string id = idText(params, "orderId");
  Pending* p = orderWithId(book(account).pendings, id);
  const Symbol* s = p ? world_.symbol(p->symbol) : nullptr;
  if (!s) return refuse(kCodeBadRequest, "no pending order " + id);
  Pending next = *p;
  if (params.contains("pendingPrice")) {
    const auto price = parseUnits(textParam(params, "pendingPrice"), s->digits);
    if (!price || *price == 0) return refuse(kCodeBadRequest, "pendingPrice must be a price");
    next.priceUnits = *price;
  }
  // The edit sheet sends every level it keeps: a level left out is removed.
  next.slUnits = 0;
  next.tpUnits = 0;
  if (params.contains("sl")) {
    const auto sl = parseStop(params, "sl", s->digits);
    if (!sl) return refuse(kCodeBadRequest, "stop levels must be prices");
    next.slUnits = *sl;
  }
  if (params.contains("tp")) {
    const auto tp = parseStop(params, "tp", s->digits);
    if (!tp) return refuse(kCodeBadRequest, "stop levels must be prices");
    next.tpUnits = *tp;
  }
  const Prices now = pricesOf(*s, account);
  next.type = pendingType(next.buy, next.priceUnits, now.ask, now.bid);
  if (next.type.empty()) return refuse(kCodeBadRequest, "the pending price equals the current price");
  if (auto problem = checkStops(next.buy, next.priceUnits, next.slUnits, next.tpUnits))
    return refuse(kCodeBadRequest, *problem);
  *p = next;
  return {};
}

// Queries ---

Broker::Quoted Broker::quoted(const std::string& code, const TradeAccount& account) const {
  Quoted q;
  q.symbol = world_.symbol(code);
  if (!q.symbol) return q;
  q.digits = q.symbol->digits;
  q.now = pricesOf(*q.symbol, account);
  for (const Rate& r : world_.rates())
    if (r.currency == q.symbol->currency) q.askRate = r.ask, q.bidRate = r.bid;
  return q;
}

json::object Broker::positionJson(const Position& p, const TradeAccount& account, bool detail) {
  const auto [s, digits, now, askRate, bidRate] = quoted(p.symbol, account);
  json::object o{{"orderId", p.orderId},
                 {"symbol", p.symbol},
                 {"symbolDesc", s ? s->desc : ""},
                 {"direction", p.buy ? "BUY" : "SELL"},
                 {"volume", decimalText(p.lots, 2)},
                 {"openPrice", decimalText(p.openUnits, digits)},
                 {"currentPrice", decimalText(p.buy ? now.bid : now.ask, digits)},
                 {"openTime", p.openTimeMs},
                 {"sl", stopText(p.slUnits, digits)},
                 {"tp", stopText(p.tpUnits, digits)},
                 {"profit", s ? decimalText(profitCents(p, *s, account), 2) : "0.00"},
                 {"storage", "0"},
                 {"commission", "0"},
                 {"contractSize", s ? s->contractSize : ""},
                 {"priceScale", digits},
                 {"tickSize", decimalText(1, digits)},
                 {"limitLevel", kLimitLevel},
                 {"volumeSize", s ? s->stepVolume : "0.01"},
                 {"volumeScale", 2},
                 {"profitCurrency", s ? s->currency : ""},
                 {"profitAskExchangeRate", askRate},
                 {"profitBidExchangeRate", bidRate},
                 {"tradeOpen", true},
                 {"nextOpenTime", 0},
                 // Offered for publishing: the master's positions not published yet.
                 {"publishOrderFlag", !p.published && account.userId == kDemoMasterId}};
  if (detail) {
    o["margin"] = s ? decimalText(marginCents(*s, p.lots, p.openUnits, account), 2) : "0.00";
    o["openReason"] = p.openReason;
    o["copyId"] = p.copyId;
  }
  return o;
}

json::array Broker::positionsJson(const TradeAccount& account, const std::string& symbol, bool detail) {
  json::array list;
  for (const Position& p : book(account).positions)
    if (symbol.empty() || p.symbol == symbol) list.push_back(positionJson(p, account, detail));
  return list;
}

std::optional<json::object> Broker::positionDetailJson(const TradeAccount& account, std::int64_t orderId) {
  for (const Position& p : book(account).positions)
    if (p.orderId == orderId) return positionJson(p, account, true);
  return std::nullopt;
}

std::optional<json::object> Broker::publishPosition(const TradeAccount& account, std::int64_t orderId) {
  for (Position& p : book(account).positions) {
    if (p.orderId != orderId) continue;
    p.published = true;
    return positionJson(p, account, true);
  }
  return std::nullopt;
}

std::vector<std::string> Broker::copyIds(const TradeAccount& account) {
  std::vector<std::string> ids;
  const Book& b = book(account);
  for (const Position& p : b.positions)
    if (!p.copyId.empty()) ids.push_back(p.copyId);
  for (const Deal& d : b.deals)
    if (!d.position.copyId.empty()) ids.push_back(d.position.copyId);
  return ids;
}

json::array Broker::pendingJson(const TradeAccount& account, const std::string& symbol) {
  json::array list;
  for (const Pending& p : book(account).pendings) {
    if (!symbol.empty() && p.symbol != symbol) continue;
    const auto [s, digits, now, askRate, bidRate] = quoted(p.symbol, account);
    list.push_back(json::object{{"orderId", p.orderId},
                                {"symbol", p.symbol},
                                {"symbolDesc", s ? s->desc : ""},
                                {"direction", p.buy ? "BUY" : "SELL"},
                                {"type", p.type},
                                {"volume", decimalText(p.lots, 2)},
                                {"pendingPrice", decimalText(p.priceUnits, digits)},
                                {"currentPrice", decimalText(p.buy ? now.ask : now.bid, digits)},
                                {"sl", stopText(p.slUnits, digits)},
                                {"tp", stopText(p.tpUnits, digits)},
                                {"time", p.timeMs},
                                {"priceDigits", digits},
                                {"priceScale", digits},
                                {"tickSize", decimalText(1, digits)},
                                {"limitLevel", kLimitLevel},
                                {"contractSize", s ? s->contractSize : ""},
                                {"profitAskExchangeRate", askRate},
                                {"profitBidExchangeRate", bidRate},
                                {"tradeOpen", true},
                                {"nextOpenTime", 0}});
  }
  return list;
}

namespace {

bool within(std::int64_t t, std::int64_t fromMs, std::int64_t toMs) {
  return (fromMs == 0 || t >= fromMs) && (toMs == 0 || t <= toMs);
}

}  // namespace

json::array Broker::dealsJson(const TradeAccount& account, std::int64_t fromMs, std::int64_t toMs) {
  json::array list;
  const auto& deals = book(account).deals;
  for (auto it = deals.rbegin(); it != deals.rend(); ++it) {
    if (!within(it->closeTimeMs, fromMs, toMs)) continue;
    const auto detail = dealDetailJson(account, it->dealId);
    if (detail) list.push_back(*detail);
  }
  return list;
}

std::optional<json::object> Broker::dealDetailJson(const TradeAccount& account, std::int64_t dealId) {
  for (const Deal& d : book(account).deals) {
    if (d.dealId != dealId) continue;
    const Symbol* s = world_.symbol(d.position.symbol);
    const int digits = s ? s->digits : 0;
    return json::object{{"dealId", d.dealId},
                        {"orderId", d.position.orderId},
                        {"symbol", d.position.symbol},
                        {"symbolDesc", s ? s->desc : ""},
                        {"openDirection", d.position.buy ? "BUY" : "SELL"},
                        {"volume", decimalText(d.lots, 2)},
                        {"openPrice", decimalText(d.position.openUnits, digits)},
                        {"closePrice", decimalText(d.closeUnits, digits)},
                        {"openTime", d.position.openTimeMs},
                        {"closeTime", d.closeTimeMs},
                        {"priceScale", digits},
                        {"sl", stopText(d.position.slUnits, digits)},
                        {"tp", stopText(d.position.tpUnits, digits)},
                        {"profit", decimalText(d.profitCents, 2)},
                        {"storage", "0"},
                        {"commission", "0"},
                        {"closeType", d.closeType},
                        {"closeReason", d.closeReason},
                        {"margin", decimalText(d.marginCents, 2)}};
  }
  return std::nullopt;
}

json::array Broker::flowsJson(const TradeAccount& account, std::int64_t fromMs, std::int64_t toMs) {
  json::array list;
  const auto& flows = book(account).flows;
  for (auto it = flows.rbegin(); it != flows.rend(); ++it)
    if (within(it->timeMs, fromMs, toMs))
      list.push_back(json::object{
          {"amount", decimalText(it->amountCents, 2)}, {"time", it->timeMs}, {"type", it->type}, {"desc", it->desc}});
  return list;
}

// The walk ---

void Broker::onTick() {
  for (auto& [id, b] : books_) {
    TradeAccount* account = world_.account(id);
    if (!account) continue;
    // Pending orders whose price the walk reached become positions at the side's price.
    for (std::size_t i = 0; i < b.pendings.size();) {
      const Pending p = b.pendings[i];
      const Symbol* s = world_.symbol(p.symbol);
      const Prices now = s ? pricesOf(*s, *account) : Prices{};
      const bool reached = (p.type == "BUY_LIMIT" && now.ask <= p.priceUnits) ||
                           (p.type == "BUY_STOP" && now.ask >= p.priceUnits) ||
                           (p.type == "SELL_LIMIT" && now.bid >= p.priceUnits) ||
                           (p.type == "SELL_STOP" && now.bid <= p.priceUnits);
      if (!s || !reached) {
        ++i;
        continue;
      }
      b.pendings.erase(b.pendings.begin() + static_cast<std::ptrdiff_t>(i));
      const std::int64_t price = p.buy ? now.ask : now.bid;
      if (!marginAllows(*account, Order{s, p.buy, p.lots, p.slUnits, p.tpUnits}, price)) continue;  // dropped
      Position position;
      position.orderId = p.orderId;
      position.symbol = p.symbol;
      position.buy = p.buy;
      position.lots = p.lots;
      position.openUnits = price;
      position.openTimeMs = world_.now();
      position.slUnits = p.slUnits;
      position.tpUnits = p.tpUnits;
      position.openReason = "PENDING";
      b.positions.push_back(position);
    }
    // Stops and take-profits at the closing side's price.
    for (std::size_t i = 0; i < b.positions.size();) {
      const Position& p = b.positions[i];
      const Symbol* s = world_.symbol(p.symbol);
      const Prices now = s ? pricesOf(*s, *account) : Prices{};
      const std::int64_t closing = p.buy ? now.bid : now.ask;
      const bool stopped = s && p.slUnits && (p.buy ? closing <= p.slUnits : closing >= p.slUnits);
      const bool taken = s && p.tpUnits && (p.buy ? closing >= p.tpUnits : closing <= p.tpUnits);
      if (stopped || taken) {
        close(*account, b, i, p.lots, stopped ? "STOP_LOSS" : "TAKE_PROFIT", stopped ? "Stop loss" : "Take profit");
      } else {
        ++i;
      }
    }
    // Stop-out below a margin level of 50 %: the worst position goes first.
    for (;;) {
      const Totals t = totals(*account);
      if (b.positions.empty() || t.margin == 0 || (b.balanceCents + t.floating) * 2 >= t.margin) break;
      std::size_t worst = 0;
      std::int64_t worstProfit = 0;
      for (std::size_t i = 0; i < b.positions.size(); ++i) {
        const Symbol* s = world_.symbol(b.positions[i].symbol);
        const std::int64_t profit = s ? profitCents(b.positions[i], *s, *account) : 0;
        if (i == 0 || profit < worstProfit) worst = i, worstProfit = profit;
      }
      close(*account, b, worst, b.positions[worst].lots, "STOP_OUT", "Stop out: margin level below 50%");
    }
  }
}

}  // namespace sim
