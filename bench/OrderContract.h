#pragma once
// The EURUSD contract the order-sheet benchmarks put into their sheets in place of a loaded one.

#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"

#include <memory>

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

}  // namespace bench
