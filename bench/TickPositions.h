#pragma once
// Open positions for the tick benchmarks: one lot-tenth at 1.10000 on a 100000 contract, buy for
// even order ids and sell for odd ones, profit in USD at a rate of 1, recomputed once.

#include "TRADE/ML/OVTradePositionModel.h"

#include <memory>
#include <string>

namespace bench {

inline std::shared_ptr<OVTradePositionModel> tickPosition(int64_t orderId, const std::string& symbol) {
  auto p = std::make_shared<OVTradePositionModel>();
  p->orderId = orderId;
  p->symbol = symbol;
  p->direction = orderId % 2 ? "SELL" : "BUY";
  p->openPrice = p->currentPrice = "1.10000";
  p->volume = "0.1";
  p->contractSize = "100000";
  p->profitAskExchangeRate = p->profitBidExchangeRate = "1";
  p->commission = "0.7";
  p->storage = "-0.12";
  p->profitCurrency = "USD";
  p->tradeOpen = true;
  p->calcute();
  return p;
}

}  // namespace bench
