#pragma once
// One closed deal of the current trading account as the history lists it, and its detail.
// Prices, lots and money as decimal text; times in milliseconds since 1970. Plain values held by
// the history screens; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVTradeClosePositionModel : OVApplicationBaseModel {
  int64_t dealId = 0;
  std::string symbol;
  std::string symbolDesc;
  std::string openDirection;  // "BUY" or "SELL"
  std::string volume;
  std::string openPrice;
  std::string closePrice;
  double openTime = 0;
  double closeTime = 0;
  int64_t priceScale = 0;
  std::string sl;  // empty when none
  std::string tp;
  std::string profit;
  std::string storage;
  std::string commission;

  // The deal's result as the history shows it: profit plus swap, without commission.
  std::string u_profit() const;
};

BOOST_DESCRIBE_STRUCT(OVTradeClosePositionModel, (OVApplicationBaseModel),
                      (dealId, symbol, symbolDesc, openDirection, volume, openPrice, closePrice, openTime, closeTime,
                       priceScale, sl, tp, profit, storage, commission))

struct OVTradeClosePositionDetailModel : OVTradeClosePositionModel {
  int64_t orderId = 0;      // the order that opened the position
  std::string closeType;    // "STOP_OUT" for a close forced by lack of margin
  std::string closeReason;  // the server's wording, shown as is
  std::string margin;
};

BOOST_DESCRIBE_STRUCT(OVTradeClosePositionDetailModel, (OVTradeClosePositionModel),
                      (orderId, closeType, closeReason, margin))
