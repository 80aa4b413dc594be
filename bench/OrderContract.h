#pragma once
// The EURUSD contract the order-sheet benchmarks put into their sheets in place of a loaded one,
// and the sixteen EURUSD quote pushes they replay.

#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"

#include <memory>
#include <string>
#include <vector>

namespace bench {

inline std::shared_ptr<OVMarketsSymbolInfoModel> eurusdContract() {
  auto info = std::make_shared<OVMarketsSymbolInfoModel>();
  info->symbolCode = "EURUSD";
  info->contractSize = "100000";
  info->initialMarginRate = "1";
  info->leverage = 100;
  info->limitLevel = 10;
  info->marginAskExchangeRate = info->marginBidExchangeRate = "1.085";
  info->profitAskExchangeRate = info->profitBidExchangeRate = "1";
  info->maxVolume = "40";
  info->minVolume = "0.01";
  info->priceScale = 5;
  info->tickSize = "0.00001";
  info->u_limitLevelPrice = "0.0001";
  info->tradeOpen = true;
  info->type = "VUVUZ";
  info->volumeScale = 2;
  info->volumeInterval = "0.01,0.1,1";
  info->volumeSize = "0.01";
  return info;
}

inline const std::vector<std::string>& eurusdQuoteBodies() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (int tick = 0; tick < 16; ++tick) {
      const int cents = 10000 + (tick * 7) % 23;
      out.push_back(R"({"s":"EURUSD","t":1700000000000,"a":"1.0)" + std::to_string(cents + 2) + R"(","b":"1.0)" +
                    std::to_string(cents) + "\"}");
    }
    return out;
  }();
  return list;
}

}  // namespace bench
