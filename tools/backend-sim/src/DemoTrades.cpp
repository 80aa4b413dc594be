#include "DemoTrades.h"

#include "Broker.h"
#include "DemoWorld.h"

#include <algorithm>
#include <utility>

namespace sim {

namespace {

constexpr const char* kAccount = "L10001";

bool accepted(const BrokerAnswer& a) { return a.code == 200; }

boost::json::object order(const char* symbol, const char* direction, const char* volume) {
  return {{"symbol", symbol}, {"direction", direction}, {"volume", volume}};
}

// The order id of the newest open position.
std::int64_t newestOrderId(Broker& broker, const TradeAccount& account) {
  std::int64_t newest = 0;
  for (const auto& p : broker.positionsJson(account)) newest = std::max(newest, p.at("orderId").to_number<std::int64_t>());
  return newest;
}

}  // namespace

bool seedDemoTrades(DemoWorld& world) {
  TradeAccount* account = world.account(kAccount);
  if (!account) return false;
  Broker& broker = world.broker();
  bool ok = true;
  // A day of earlier deals, enough for more than one page of history; the newest two are a gold
  // take-profit worth sharing and a stop-out.
  static const char* const kPastSymbols[] = {"EURUSD", "GBPUSD", "XAUUSD", "USDJPY"};
  for (int i = 0; i < 22; ++i) {
    const bool gain = i % 3 != 1;
    const std::int64_t cents = gain ? 1250 + 375 * i : -(800 + 120 * i);
    broker.bookPastDeal(*account, kPastSymbols[i % 4], i % 2 == 0, 10 + 5 * (i % 3), gain ? 40 + i : -(25 + i), cents,
                        23.0 - i, i % 5 == 4 ? "TAKE_PROFIT" : "CLIENT", i % 5 == 4 ? "Take profit" : "Closed by client");
  }
  broker.bookPastDeal(*account, "XAUUSD", true, 5, 1728, 8640, 0.75, "TAKE_PROFIT", "Take profit");
  broker.bookPastDeal(*account, "EURUSD", true, 100, -180, -18000, 0.5, "STOP_OUT", "Stop out: margin level below 50%");
  broker.bookPastFlow(*account, 50000, 20, "DEPOSIT", "Deposit by card");
  broker.bookPastFlow(*account, -20000, 12, "WITHDRAW", "Withdrawal to bank");
  broker.bookPastFlow(*account, 3000, 6, "BONUS", "Welcome bonus");
  broker.bookPastFlow(*account, 0, 2, "ADJUST", "Swap adjustment");
  // Closed deals first, so the open positions are the newest orders.
  for (const auto& [symbol, direction] : {std::pair{"GBPUSD", "BUY"}, {"USDJPY", "SELL"}, {"EURUSD", "SELL"}}) {
    ok &= accepted(broker.openOrder(*account, order(symbol, direction, "0.10")));
    ok &= accepted(broker.closePosition(*account, {{"orderId", std::to_string(newestOrderId(broker, *account))}}));
  }
  ok &= accepted(broker.openOrder(*account, order("EURUSD", "BUY", "0.50")));
  ok &= accepted(broker.openOrder(*account, order("XAUUSD", "SELL", "0.10")));
  if (const Symbol* s = world.symbol("EURUSD")) {
    auto pending = order("EURUSD", "BUY", "0.20");
    pending["pendingPrice"] = decimalText(s->bid - s->bid / 100, s->digits);
    ok &= accepted(broker.addPending(*account, pending));
  }
  return ok;
}

}  // namespace sim
