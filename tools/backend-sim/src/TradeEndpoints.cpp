// The trading side of the simulated broker: the trade and trade-query services (orders, stops,
// pending orders, open positions, closed deals, capital flows), the trading-account service
// (accounts, opening, capital, identity status; its MT5 services are in TradeSettingEndpoints.cpp)
// and the market service's per-symbol positions and share industries. The book itself is the world's broker.
#include "Broker.h"
#include "Envelope.h"
#include "MarketRecords.h"
#include "RestApi.h"
#include "ServerTexts.h"

namespace sim {

namespace json = boost::json;

namespace {

json::object answer(const BrokerAnswer& a) { return envelope(a.code, a.msg, a.data); }

const json::object kNoAccount = envelope(kCodeBadRequest, "unknown trading account");

// The book records why a position opened as a code; the detail shows it as words, in the caller's
// language, as a broker's server writes it.
std::string openReasonText(const HttpIn& in, const std::string& code) {
  static const std::map<std::string, std::string> english = {
      {"CLIENT", "Mobile app"}, {"PENDING", "Pending order"}, {"COPY", "Copy trading"}};
  static const std::map<std::string, TranslationRow> rows = {
      {"Mobile app",
       {"Mobile App", "App móvil", "मोबाइल ऐप", "App mobile", "モバイルアプリ", "모바일 앱", "Aplikasi mudah alih",
        "App móvel", "แอปบนมือถือ", "Ứng dụng di động", "手机应用", "手機應用程式"}},
      {"Pending order",
       {"Pending-Order", "Orden pendiente", "लंबित ऑर्डर", "Ordine pendente", "予約注文", "대기 주문",
        "Pesanan tertangguh", "Ordem pendente", "คำสั่งล่วงหน้า", "Lệnh chờ", "挂单", "掛單"}},
      {"Copy trading",
       {"Copy-Trading", "Copy trading", "कॉपी ट्रेडिंग", "Copy trading", "コピートレード", "카피 트레이딩",
        "Dagangan salinan", "Copy trading", "เทรดตาม", "Giao dịch sao chép", "跟单交易", "跟單交易"}},
  };
  const auto it = english.find(code);
  return it == english.end() ? code : translatedText(in, it->second, rows);
}

// A handler that needs the caller's trading account.
template <class F>
Handler withAccount(F f) {
  return [f](Call& c) -> json::object {
    TradeAccount* a = callersAccount(c);
    if (!a) return kNoAccount;
    return f(c, *a);
  };
}

// "page"/"pageSize" of the trade queries; absent ones ask for the first page of 20.
json::object tradePage(const json::array& all, Call& c) {
  return page(all, intParam(c.params, "page", 1), intParam(c.params, "pageSize", 20));
}

std::int64_t timeParam(Call& c, const char* key) {
  const std::string text = textParam(c.params, key);
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && v > 0 && v < 1e15 ? static_cast<std::int64_t>(v) : 0;
}

}  // namespace

void addTradeEndpoints(Router& r) {
  // Orders ---
  r.add("POST", "/trade/order/open", true,
        withAccount([](Call& c, TradeAccount& a) { return answer(c.world.broker().openOrder(a, c.params)); }));
  r.add("POST", "/trade/order/close", true,
        withAccount([](Call& c, TradeAccount& a) { return answer(c.world.broker().closePosition(a, c.params)); }));
  r.add("PUT", "/trade/order/update", true,
        withAccount([](Call& c, TradeAccount& a) { return answer(c.world.broker().updatePosition(a, c.params)); }));
  r.add("POST", "/trade/pending/add", true,
        withAccount([](Call& c, TradeAccount& a) { return answer(c.world.broker().addPending(a, c.params)); }));
  r.add("PUT", "/trade/pending/cancel", true,
        withAccount([](Call& c, TradeAccount& a) { return answer(c.world.broker().cancelPending(a, c.params)); }));
  r.add("PUT", "/trade/pending/update", true,
        withAccount([](Call& c, TradeAccount& a) { return answer(c.world.broker().updatePending(a, c.params)); }));

  // Queries ---
  r.add("GET", "/trade/query/holdPositionRealtime/list", true,
        withAccount([](Call& c, TradeAccount& a) { return ok(c.world.broker().positionsJson(a)); }));
  r.add("GET", "/trade/query/holdPosition/detail", true, withAccount([](Call& c, TradeAccount& a) {
          auto detail = c.world.broker().positionDetailJson(a, intParam(c.params, "orderId", -1));
          if (!detail) return envelope(kCodeBadRequest, "no open position");
          if (const auto* reason = detail->if_contains("openReason"); reason && reason->is_string())
            (*detail)["openReason"] = openReasonText(c.http, std::string(reason->as_string()));
          return ok(std::move(*detail));
        }));
  r.add("GET", "/trade/query/pendingRealtime/list", true,
        withAccount([](Call& c, TradeAccount& a) { return ok(c.world.broker().pendingJson(a)); }));
  r.add("GET", "/trade/query/closePosition/list", true, withAccount([](Call& c, TradeAccount& a) {
          return ok(tradePage(c.world.broker().dealsJson(a, timeParam(c, "from"), timeParam(c, "to")), c));
        }));
  r.add("GET", "/trade/query/closePosition/detail", true, withAccount([](Call& c, TradeAccount& a) {
          auto detail = c.world.broker().dealDetailJson(a, intParam(c.params, "dealId", -1));
          return detail ? ok(std::move(*detail)) : envelope(kCodeBadRequest, "no such deal");
        }));
  r.add("GET", "/trade/query/capitalFlow/list", true, withAccount([](Call& c, TradeAccount& a) {
          return ok(tradePage(c.world.broker().flowsJson(a, timeParam(c, "from"), timeParam(c, "to")), c));
        }));
  r.add("GET", "/trade/query/holdingAndPending", true, withAccount([](Call& c, TradeAccount& a) {
          const std::string symbol = textParam(c.params, "symbol");
          if (symbol.empty()) return envelope(kCodeBadRequest, "symbol required");
          Broker& b = c.world.broker();
          return ok(json::object{{"holding", b.positionsJson(a, symbol)}, {"pending", b.pendingJson(a, symbol)}});
        }));

  r.add("GET", "/market/symbol/industry", false, [](Call& c) {
    json::array list;
    static const std::pair<const char*, const char*> industries[] = {{"TECHNOLOGY", "Technology"},
                                                                     {"AUTOMOBILES", "Automobiles"}};
    (void)c;
    for (const auto& [code, name] : industries)
      list.push_back(json::object{{"industryCode", code}, {"industryName", name}});
    return ok(std::move(list));
  });
}

void addTradeAccountEndpoints(Router& r) {
  r.add("GET", "/trade/account/list", true, [](Call& c) {
    json::array list;
    for (TradeAccount* a : c.world.accountsOf(c.user->id)) list.push_back(c.world.broker().accountJson(*a));
    return ok(std::move(list));
  });
  r.add("POST", "/trade/account/open", true, [](Call& c) {
    return answer(c.world.broker().openAccount(c.user->id, textParam(c.params, "accountType"),
                                               textParam(c.params, "leverage")));
  });
  r.add("GET", "/trade/account/open/info", true, [](Call& c) {
    bool reviewing = false;
    for (TradeAccount* a : c.world.accountsOf(c.user->id))
      if (a->type == "LIVE") reviewing = c.world.broker().accountJson(*a).at("underReview").as_bool();
    // The identity document of the user's check, which the payee form shows as its first rows.
    return ok(json::object{{"documentNo", c.user->documentNo},
                           {"documentType", c.user->documentType},
                           {"email", c.user->email},
                           {"mobile", c.user->mobile},
                           {"name", c.user->nickname},
                           {"underReview", reviewing}});
  });
  r.add("GET", "/trade/account/capital", true,
        withAccount([](Call& c, TradeAccount& a) { return ok(c.world.broker().capitalJson(a)); }));
}

}  // namespace sim
