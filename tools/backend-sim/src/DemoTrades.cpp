#include "DemoTrades.h"

#include "Broker.h"
#include "DemoWorld.h"
#include "DepositRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace sim {

namespace {

constexpr const char* kAccount = "L10001";
constexpr std::int64_t kHourMs = 3'600'000;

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

std::int64_t centsOf(const std::string& amount) { return std::llround(std::strtod(amount.c_str(), nullptr) * 100); }

// The funds history holds the money the user's records moved: each deposit that arrived, each
// withdrawal when it was asked for and its give-back when it was undone, failed or refunded, and
// the welcome bonus's exchange into cash.
void bookPastFlows(DemoWorld& world, const TradeAccount& account) {
  User* user = world.userById(account.userId);
  if (!user) return;
  const std::int64_t start = world.startMs();
  struct Flow {
    std::int64_t timeMs, cents;
    const char* type;
    std::string desc;
  };
  std::vector<Flow> flows{{start - kDemoBonusExchangeHoursAgo * kHourMs, kDemoCashBonusCents, "BONUS", "Welcome bonus"},
                          {start - 2 * kHourMs, 0, "ADJUST", "Swap adjustment"}};
  for (const DepositOrder& o : depositRecords(*user, start))
    if (o.status == "SUCCESS") flows.push_back({o.orderTime, centsOf(o.orderRecharge), "DEPOSIT", "Deposit " + o.orderNo});
  seedDemoWithdrawals(*user, start);
  for (const WithdrawOrder& o : user->withdraw.orders) {
    flows.push_back({o.createTime, -o.amountCents, "WITHDRAW", "Withdrawal " + o.withdrawNo});
    if (o.status == "CANCEL" || o.status == "FAIL" || o.status == "REFUNDED")
      flows.push_back({o.createTime + kHourMs, o.amountCents, "WITHDRAW_CANCEL", "Withdrawal returned " + o.withdrawNo});
  }
  std::stable_sort(flows.begin(), flows.end(), [](const Flow& a, const Flow& b) { return a.timeMs < b.timeMs; });
  world.broker().clearFlows(account);
  for (const Flow& f : flows) world.broker().bookPastFlow(account, f.cents, f.timeMs, f.type, f.desc);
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
  // Moves in tens of the last digit (whole pips on currencies).
  for (int i = 0; i < 22; ++i) {
    const bool gain = i % 3 != 1;
    broker.bookPastDeal(*account, kPastSymbols[i % 4], i % 2 == 0, 10 + 5 * (i % 3), 10 * (gain ? 40 + i : -(25 + i)),
                        23.0 - i, i % 5 == 4 ? "TAKE_PROFIT" : "CLIENT", i % 5 == 4 ? "Take profit" : "Closed by client");
  }
  broker.bookPastDeal(*account, "XAUUSD", true, 5, 1728, 0.75, "TAKE_PROFIT", "Take profit");
  broker.bookPastDeal(*account, "EURUSD", true, 100, -180, 0.5, "STOP_OUT", "Stop out: margin level below 50%");
  bookPastFlows(world, *account);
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
