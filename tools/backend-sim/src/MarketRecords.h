#pragma once
// Records of one symbol that several market and trade answers share. Plain helpers over the
// demo world; the server's I/O thread.

#include "DemoWorld.h"
#include "RestApi.h"

#include <boost/json.hpp>

namespace sim {

// The contract specification as the symbol-info answers carry it: lots, steps, margin and profit
// conversion rates into the account currency, instrument type. `account` (may be null) caps the
// leverage at the account's own.
boost::json::object symbolInfoJson(const DemoWorld& world, const Symbol& s, const TradeAccount* account);

// The caller's own trading account named by "accountId", or none.
TradeAccount* callersAccount(Call& c);
// The price group whose quotes the caller sees: his account's, else the common prices ("").
std::string callersPriceGroup(Call& c);

}  // namespace sim
