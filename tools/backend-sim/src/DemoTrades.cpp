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
