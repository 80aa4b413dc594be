#pragma once
// One pending order of the current trading account with the live price of the side that
// will trigger it (the ask for a buy, the bid for a sell) and the direction of its last
// move. Held by the list or screen that fetched it; main thread; a refresh replaces it.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>
#include <string_view>

struct OVTradePendingModel : OVApplicationBaseModel {
  std::string pendingPrice;
  std::string currentPrice;  // latest price of the trigger side
  std::string direction;     // "BUY", anything else is a sell
  int64_t priceDigits = 0;
  double time = 0;
  int64_t orderId = 0;
  std::string sl;  // empty when none
  std::string symbol;
  std::string tp;  // empty when none
  std::string volume;
  std::string symbolDesc;
  bool tradeOpen = false;
  double nextOpenTime = 0;  // milliseconds since 1970
  std::string tickSize;
  uint64_t priceScale = 0;
  int64_t limitLevel = 0;
  std::string profitAskExchangeRate;
  std::string profitBidExchangeRate;
  std::string contractSize;
  std::string type;
  std::string u_limitLevelPrice = "0";  // limitLevel x tickSize, filled here
  int64_t u_RiseType = 0;               // last move of currentPrice: 0 none, 1 up, 2 down

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
  // A quote of the order's symbol: takes the trigger side's price and records its move.
  void syncAsk(std::string_view ask, std::string_view bid);
  void syncProfitRateWithAskRate(std::string_view askRate, std::string_view bidRate);
};

BOOST_DESCRIBE_STRUCT(OVTradePendingModel, (OVApplicationBaseModel),
                      (pendingPrice, currentPrice, direction, priceDigits, time, orderId, sl, symbol, tp, volume,
                       symbolDesc, tradeOpen, nextOpenTime, tickSize, priceScale, limitLevel, profitAskExchangeRate,
                       profitBidExchangeRate, contractSize, type, u_limitLevelPrice, u_RiseType))
