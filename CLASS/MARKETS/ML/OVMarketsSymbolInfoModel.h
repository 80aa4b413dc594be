#pragma once
// The contract specification of one symbol for the current trading account, as the symbol
// info request answers it: the factors of profit and margin, stops level, lot limits, step
// and presets, price digits and tick size, and whether the market is open. Held by the
// screen that fetched it; main thread. Only the two profit rates change during its life.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct OVMarketsSymbolInfoModel : OVApplicationBaseModel {
  std::string commission;
  std::string contractSize;
  std::string initialMarginRate;
  int64_t leverage = 0;
  int64_t limitLevel = 0;  // least distance in ticks of stops and pending prices from the price
  double maintenanceMarginRate = 0;
  std::string marginAskExchangeRate;  // margin conversion of a buy
  std::string marginBidExchangeRate;  // margin conversion of a sell
  std::string marginCurrency;
  std::string maxVolume;
  std::string minVolume;
  double nextCloseTime = 0;
  int64_t nextOpenTime = 0;  // milliseconds since 1970; 0 when none is known
  int64_t priceScale = 0;
  std::string profitAskExchangeRate;  // profit conversion of a loss
  std::string profitBidExchangeRate;  // profit conversion of a gain
  std::string profitCurrency;
  std::string symbolCode;
  std::string tickSize;
  bool tradeOpen = false;
  std::string type;
  int64_t volumeScale = 0;
  std::string volumeInterval;  // preset lots joined by ","
  std::string volumeSize;      // lot step
  std::string u_limitLevelPrice = "0";  // limitLevel x tickSize, filled here

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
  void syncProfitRateWithAskRate(std::string_view askRate, std::string_view bidRate);
  // The preset lots of `volumeInterval` in their order; empty pieces are left out.
  std::vector<std::string> volumeIntervalValues() const;
};

BOOST_DESCRIBE_STRUCT(OVMarketsSymbolInfoModel, (OVApplicationBaseModel),
                      (commission, contractSize, initialMarginRate, leverage, limitLevel, maintenanceMarginRate,
                       marginAskExchangeRate, marginBidExchangeRate, marginCurrency, maxVolume, minVolume,
                       nextCloseTime, nextOpenTime, priceScale, profitAskExchangeRate, profitBidExchangeRate,
                       profitCurrency, symbolCode, tickSize, tradeOpen, type, volumeScale, volumeInterval, volumeSize,
                       u_limitLevelPrice))
