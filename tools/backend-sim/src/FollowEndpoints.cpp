// Copy trading: the masters' published orders (open ones in the feeds, closed ones in a master's
// history), valued at the live quotes; the orders the signed-in user published from open
// positions and the ones the user copied; publishing; the cashback of a volume. Masters and their
// orders are fixed demo data whose prices follow the quote walk.
#include "Broker.h"
#include "DemoHistory.h"
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "FollowMasters.h"
#include "MarketRecords.h"
#include "RestApi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace sim {

namespace json = boost::json;

namespace follow_endpoints {

constexpr int kOpenOrders = 26;
constexpr int kClosedOrders = 8;
constexpr std::int64_t kHourMs = 3600000;

struct Tier {
  double start, end, reward;
};
// The tiers "followerRewardRule" serves (CommonEndpoints.cpp).
const Tier kTiers[] = {{0.01, 0.1, 1}, {0.1, 1, 5}, {1, 5, 20}};

const char* const kSymbols[] = {"EURUSD", "XAUUSD", "BTCUSD", "US30", "GBPUSD"};

std::string rateOf(const DemoWorld& w, const std::string& currency, bool ask) {
  for (const Rate& r : w.rates())
    if (r.currency == currency) return ask ? r.ask : r.bid;
  return "1";
}

double number(const json::value& v) {
  if (v.is_string()) return std::strtod(v.as_string().c_str(), nullptr);
  return v.is_number() ? v.to_number<double>() : 0;
}

std::string money(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The live part of a published order: the quote, the market, the contract and the profit of the
// lots it values.
void value(json::object& o, const DemoWorld& w) {
  const Symbol* s = w.symbol(std::string(o.at("symbol").as_string()));
  if (!s) return;
  const Quote q = w.quoteOf(*s, w.now());
  const bool buy = o.at("direction").as_string() == "BUY";
  const bool closed = o.at("alreadyCloseAll").as_bool();
  o["askPrice"] = q.ask;
  o["bidPrice"] = q.bid;
  o["tradeOpen"] = s->tradeOpen;
  o["nextOpenTime"] = s->tradeOpen ? 0 : w.now() + kHourMs;
  o["contractSize"] = s->contractSize;
  o["limitLevel"] = 10;
  o["tickSize"] = decimalText(1, s->digits);
  o["profitCurrency"] = s->currency;
  o["askExchangeRate"] = rateOf(w, s->currency, true);
  o["bidExchangeRate"] = rateOf(w, s->currency, false);
  if (!o.contains("storage")) o["storage"] = "0";
  if (!o.contains("commission")) o["commission"] = "0";
  // As the app values the order: the move on its lots at the rate of the move's side, less the
  // commission, plus the swap.
  const double lots = number(o.at(closed ? "openVolume" : "surplusVolume"));
  const double move = (number(json::value(buy ? q.bid : q.ask)) - number(o.at("openPrice"))) * (buy ? 1 : -1);
  const double rate = number(o.at(move < 0 ? "askExchangeRate" : "bidExchangeRate"));
  o["profit"] = money(move * lots * std::strtod(s->contractSize.c_str(), nullptr) * rate - number(o.at("commission")) +
                      number(o.at("storage")));
}

// How far, in price units, the seeded hours from `fromMs` to the world's start went from `open`.
std::int64_t swingSince(const DemoWorld& w, const Symbol& s, std::int64_t fromMs, std::int64_t open) {
  const int hours = int((w.startMs() - fromMs) / kHourMs) + 2;
  const double scale = std::pow(10.0, s.digits);
  std::int64_t swing = 0;
  for (const Bar& bar : w.bars(s, 3600, w.startMs(), hours)) {
    swing = std::max<std::int64_t>(swing, std::llround(number(json::value(bar.high)) * scale) - open);
    swing = std::max<std::int64_t>(swing, open - std::llround(number(json::value(bar.low)) * scale));
  }
  return swing;
}

// Order i of the masters: the first kOpenOrders are open, the rest closed a while ago.
json::object masterOrder(int i, DemoWorld& w, const std::string& filesBase) {
  const DemoMaster& m = kDemoMasters[i % kFollowMasterCount];
  const std::string id = "FO" + std::to_string(1000 + i);
  const std::string code = kSymbols[i % 5];
  const Symbol* s = w.symbol(code);
  const int digits = s ? s->digits : 2;
  const std::int64_t step = s ? std::max<std::int64_t>(1, s->step) : 1;
  const bool buy = i % 2 == 0;
  const bool closed = i >= kOpenOrders;
  // Opened hours before the world started, at the price the history shows then: the open price
  // stays put while the quotes walk on, and lies on the chart of its time.
  const std::int64_t openTime = w.startMs() - (2 + i) * kHourMs;
  const std::int64_t open = s ? std::llround(number(json::value(w.bars(*s, 60, openTime + 1, 1).back().open)) *
                                             std::pow(10.0, digits))
                              : 0;
  const std::string lots = "0." + std::to_string(1 + i % 9) + "0";
  const double volume = std::strtod(lots.c_str(), nullptr);
  const double contract = s ? std::strtod(s->contractSize.c_str(), nullptr) : 0;
  const double rate = s ? std::strtod(rateOf(w, s->currency, false).c_str(), nullptr) : 1;
  const double openPrice = double(open) / std::pow(10.0, digits);
  // What the broker holds for these lots at the open price, as it does for a position of the user's.
  const double margin = s ? openPrice * contract * volume * rate / std::max(1, s->leverage) : 0;
  json::object o{{"followOrderId", id},
                 {"userId", m.userId},
                 {"nickname", m.nickname},
                 {"profilePhoto", masterPhoto(m, filesBase)},
                 {"master", m.master},
                 {"profitPercent", m.weekProfitPercent},
                 {"symbol", code},
                 {"direction", buy ? "BUY" : "SELL"},
                 {"openPrice", decimalText(open, digits)},
                 {"openTime", std::to_string(openTime)},
                 {"orderTime", std::to_string(openTime)},
                 {"openVolume", lots},
                 {"surplusVolume", closed ? "0" : lots},
                 {"alreadyCloseAll", closed},
                 {"followPeopleCount", orderCopiers(w, id, 3 + 5 * (i % 8))},
                 {"openMargin", money(margin)},
                 // The feed shows the master's price result: his own swap and commission are his.
                 {"storage", "0"},
                 {"commission", "0"}};
  // Every third order carries the master's stops, 40 moves away on their sides; an open one's lie
  // also twice the price's widest swing since its open beyond it, so no stop the price has since
  // gone past is shown as still waiting.
  if (i % 3 == 0) {
    std::int64_t d = 40 * step;
    if (!closed && s) d += 2 * swingSince(w, *s, openTime, open);
    o["sl"] = decimalText(buy ? open - d : open + d, digits);
    o["tp"] = decimalText(buy ? open + d : open - d, digits);
  }
  if (closed) {
    // Closed at the price of its close time, or at a stop the price went past, so the profit follows
    // from the order's own figures.
    const std::int64_t closeTime = w.startMs() - i * kHourMs / 2;
    double close = s ? number(json::value(w.bars(*s, 60, closeTime + 1, 1).back().open)) : openPrice;
    if (o.contains("sl")) {
      const double sl = number(o.at("sl")), tp = number(o.at("tp"));
      close = std::clamp(close, std::min(sl, tp), std::max(sl, tp));
    }
    o["lastCloseTime"] = std::to_string(closeTime);
    o["totalCloseProfit"] = money((close - openPrice) * (buy ? 1 : -1) * volume * contract * rate);
    o["totalBonusProfit"] = money(1 + i % 3);
  }
  value(o, w);
  return o;
}

// The user's own published orders as they now stand.
json::array publishedBy(const User& u, const DemoWorld& w) {
  json::array list;
  for (auto it = u.publishedOrders.rbegin(); it != u.publishedOrders.rend(); ++it) {
    json::object o = *it;
    value(o, w);
    list.push_back(std::move(o));
  }
  return list;
}

json::array openMasterOrders(DemoWorld& w, const std::string& filesBase) {
  json::array all;
  for (int i = 0; i < kOpenOrders; ++i) all.push_back(masterOrder(i, w, filesBase));
  return all;
}

// The feed: the caller's own published orders first, then the masters' open ones.
json::array feed(Call& c) {
  json::array all = c.user ? publishedBy(*c.user, c.world) : json::array{};
  for (auto& o : openMasterOrders(c.world, homePicturesBase(c.http.host))) all.push_back(std::move(o));
  return all;
}

// "TIME" newest first, "PROFIT" highest first, "PEOPLE" most copied first; "SCORE" or none keeps
// the feed's own order (the caller's orders, then the masters' by rank). Ties keep that order.
// The caller's own orders, the first `own` of the feed, stay first whatever the sort.
void sortFeed(json::array& all, const std::string& condition, std::size_t own) {
  auto key = [&](const json::value& o) -> double {
    if (condition == "TIME") return number(o.at("openTime"));
    if (condition == "PROFIT") return number(o.at("profit"));
    if (condition == "PEOPLE") return number(o.at("followPeopleCount"));
    return 0;
  };
  if (condition != "TIME" && condition != "PROFIT" && condition != "PEOPLE") return;
  std::stable_sort(all.begin() + std::min(own, all.size()), all.end(),
                   [&](const json::value& a, const json::value& b) { return key(a) > key(b); });
}

json::object paged(const json::array& all, Call& c) {
  return page(all, intParam(c.params, "pageNum", 1), intParam(c.params, "pageSize", 20));
}

std::optional<json::object> findOrder(Call& c, const std::string& id) {
  const std::string files = homePicturesBase(c.http.host);
  for (int i = 0; i < kOpenOrders + kClosedOrders; ++i)
    if ("FO" + std::to_string(1000 + i) == id) return masterOrder(i, c.world, files);
  if (c.user)
    for (const auto& o : publishedBy(*c.user, c.world))
      if (o.as_object().at("followOrderId").as_string() == id) return o.as_object();
  return std::nullopt;
}

}  // namespace follow_endpoints

using namespace follow_endpoints;

void addFollowEndpoints(Router& r) {
  r.add("GET", "/follow/order/orderList", false, [](Call& c) {
    json::array all = feed(c);
    const std::string category = textParam(c.params, "category");
    if (!category.empty()) {
      json::array chosen;
      for (const auto& order : all) {
        const Symbol* s = c.world.symbol(std::string(order.at("symbol").as_string()));
        if (s && s->category == category) chosen.push_back(order);
      }
      all = std::move(chosen);
    }
    const std::string me = c.user ? c.user->id : std::string();
    const auto own = std::count_if(all.begin(), all.end(), [&](const json::value& o) {
      const json::value& user = o.at("userId");
      return !me.empty() && user.is_string() && user.as_string() == me;
    });
    sortFeed(all, textParam(c.params, "orderCondition"), std::size_t(own));
    return ok(paged(all, c));
  });
  r.add("GET", "/follow/order/orderListBySymbolCode", false, [](Call& c) {
    const std::string code = textParam(c.params, "symbolCode");
    json::array chosen;
    for (const auto& order : feed(c))
      if (order.at("symbol").as_string() == code) chosen.push_back(order);
    return ok(paged(chosen, c));
  });
  r.add("GET", "/follow/order/masterOrderList", false, [](Call& c) {
    const std::string master = textParam(c.params, "masterUserId");
    const bool history = textParam(c.params, "type") == "HISTORY";
    json::array chosen;
    for (int i = 0; i < kOpenOrders + kClosedOrders; ++i) {
      if (kDemoMasters[i % kFollowMasterCount].userId != master || (i >= kOpenOrders) != history) continue;
      chosen.push_back(masterOrder(i, c.world, homePicturesBase(c.http.host)));
    }
    return ok(paged(chosen, c));
  });
  r.add("GET", "/follow/order/orderDetail", false, [](Call& c) {
    auto order = findOrder(c, textParam(c.params, "followOrderId"));
    return order ? ok(*order) : envelope(kCodeBadRequest, "no such published order");
  });
  r.add("POST", "/follow/order/mineOrder", true, [](Call& c) {
    const std::string type = textParam(c.params, "mineOrderType");
    if (type == "PUBLISH") return ok(paged(publishedBy(*c.user, c.world), c));
    if (type != "FOLLOW") return envelope(kCodeBadRequest, "mineOrderType must be PUBLISH or FOLLOW");
    // A copy still open is listed as the user's own: the master's order with the copy's lots,
    // prices, time and result, which his Trade tab shows for it.
    json::array copied;
    for (TradeAccount* a : c.world.accountsOf(c.user->id)) {
      std::set<std::string> open;
      for (const auto& position : c.world.broker().positionsJson(*a, "", true)) {
        const json::object& p = position.as_object();
        const std::string id(p.at("copyId").as_string());
        auto order = id.empty() ? std::nullopt : findOrder(c, id);
        if (!order) continue;
        open.insert(id);
        for (const auto& [from, to] : {std::pair{"openPrice", "openPrice"}, {"volume", "openVolume"}, {"volume", "surplusVolume"},
                                       {"profit", "profit"}, {"sl", "sl"}, {"tp", "tp"}, {"commission", "commission"},
                                       {"storage", "storage"}})
          (*order)[to] = p.at(from);
        (*order)["openTime"] = std::to_string(p.at("openTime").to_number<std::int64_t>());
        copied.push_back(std::move(*order));
      }
      for (const auto& id : c.world.broker().copyIds(*a))
        if (!open.count(id))
          if (auto order = findOrder(c, id)) copied.push_back(*order);
    }
    return ok(paged(copied, c));
  });
  r.add("POST", "/follow/order/publishOrder", true, [](Call& c) {
    TradeAccount* account = callersAccount(c);
    if (!account) return envelope(kCodeBadRequest, "unknown trading account");
    const std::string openOrderId = textParam(c.params, "openOrderId");
    const std::int64_t orderId = std::strtoll(openOrderId.c_str(), nullptr, 10);
    for (const auto& o : c.user->publishedOrders)
      if (o.at("openOrderId").as_string() == openOrderId) return envelope(kCodeBadRequest, "already published");
    auto position = c.world.broker().publishPosition(*account, orderId);
    if (!position) return envelope(kCodeBadRequest, "no such open position");
    const json::object& p = *position;
    // A master's order carries his live account's profit rate of the week running, as his week's
    // master progress shows it.
    const TradeAccount* live = nullptr;
    for (const TradeAccount* a : c.world.accountsOf(c.user->id))
      if (a->type == "LIVE") live = a;
    const bool master = c.user->id == kDemoMasterId && live;
    json::object o{{"followOrderId", "FU" + openOrderId},
                   {"openOrderId", openOrderId},
                   {"userId", c.user->id},
                   {"nickname", c.user->nickname},
                   {"profilePhoto", c.user->profilePhoto},
                   {"master", master},
                   {"profitPercent", master ? decimalText(thisWeekProfitRateCents(c.world, *live), 2) : "0"},
                   {"symbol", p.at("symbol")},
                   {"direction", p.at("direction")},
                   {"openPrice", p.at("openPrice")},
                   {"openTime", json::value(std::to_string(p.at("openTime").to_number<std::int64_t>()))},
                   {"orderTime", json::value(std::to_string(c.world.now()))},
                   {"openVolume", p.at("volume")},
                   {"surplusVolume", p.at("volume")},
                   {"alreadyCloseAll", false},
                   {"sl", p.at("sl")},
                   {"tp", p.at("tp")},
                   {"followPeopleCount", 0},
                   {"openMargin", p.at("margin")}};
    c.user->publishedOrders.push_back(std::move(o));
    return ok();
  });
  r.add("GET", "/follow/order/followBonus", false, [](Call& c) {
    const double volume = std::strtod(textParam(c.params, "volume").c_str(), nullptr);
    double reward = 0;
    for (const Tier& t : kTiers)
      if (t.start <= volume && volume <= t.end) {
        reward = t.reward;
        break;
      }
    return ok(json::object{{"reward", money(reward)}});
  });
}

}  // namespace sim
