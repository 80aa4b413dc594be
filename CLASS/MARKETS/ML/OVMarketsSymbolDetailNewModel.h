#pragma once
// The symbol detail payload and its parts: the rise/fall windows (last 5 minutes, last 60
// minutes, today), the user's positions and pending orders in the symbol, and the payload itself
// with the day statistics and contract specification. Plain server models held by the symbol
// pages; main thread only.

#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"
#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"
#include "MARKETS/ML/OVTradePendingModel.h"
#include "NETWORK/OVApplicationBaseModel.h"
#include "TRADE/ML/OVTradePositionModel.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One rise/fall window. Its bounds are kept in the decimal operations' plain form; a current
// price beyond a bound moves that bound.
struct OVMarketsSymbolPriceUpDownModel : OVApplicationBaseModel {
  std::string c;             // carried, not read
  std::string currentPrice;  // set through setCurrentPrice
  std::string maxPrice;      // set through setMaxPrice
  std::string minPrice;      // set through setMinPrice
  std::string minute;        // carried, not read
  std::string openPrice;
  std::string volatility;    // change over the window as a fraction
  double t = 0;              // carried, not read

  // "0" plus the text, so an empty or "null" bound becomes "0".
  void setMaxPrice(std::string_view text);
  void setMinPrice(std::string_view text);
  // Stores the price, and moves a bound it passes (compared as numbers).
  void setCurrentPrice(std::string_view text);

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVMarketsSymbolPriceUpDownModel, (OVApplicationBaseModel),
                      (c, currentPrice, maxPrice, minPrice, minute, openPrice, volatility, t))

using OVMarketsHoldPositionList = std::vector<std::shared_ptr<OVTradePositionModel>>;
using OVMarketsPendingList = std::vector<std::shared_ptr<OVTradePendingModel>>;

// The answer of "/trade/query/holdingAndPending": the lists as received and as models.
struct OVMarketsSymbolHoldPendingModel : OVApplicationBaseModel {
  std::vector<boost::json::value> holding;
  std::vector<boost::json::value> pending;
  OVMarketsHoldPositionList u_tradingHoldPositionList;  // one model per "holding" object
  OVMarketsPendingList u_tradingPendingList;            // one model per "pending" object

  static foundation::ModelKeyTable mappingTable() {
    return {{"u_tradingHoldPositionList", {"holding"}}, {"u_tradingPendingList", {"pending"}}};
  }
};

BOOST_DESCRIBE_STRUCT(OVMarketsSymbolHoldPendingModel, (OVApplicationBaseModel),
                      (holding, pending, u_tradingHoldPositionList, u_tradingPendingList))

// The answer of "/market/symbol/newDetail".
struct OVMarketsSymbolDetailNewModel : OVApplicationBaseModel {
  std::string symbolCode;  // the page overwrites it with its own code
  std::string priceDiff;   // VIP spread reduction in ticks
  std::vector<boost::json::value> priceRiseFallList;
  std::vector<boost::json::value> symbolPriceList;
  std::shared_ptr<OVMarketsSymbolDetailModel> symbolTradeDetailsDTO;
  std::shared_ptr<OVMarketsSymbolInfoModel> symbolTradeInfoDTO;
  std::vector<std::shared_ptr<OVMarketsSymbolPriceUpDownModel>> u_priceRiseFallList;
  // Not in the answer: copied in from the positions-and-pending-orders answer of the same load.
  OVMarketsHoldPositionList u_tradingHoldPositionList;
  OVMarketsPendingList u_tradingPendingList;

  static foundation::ModelKeyTable mappingTable() { return {{"u_priceRiseFallList", {"priceRiseFallList"}}}; }
  // Stores the list and rebuilds the window models from it.
  void setPriceRiseFallList(std::vector<boost::json::value> list);

  // Derived on every read ---
  // Sum of the positions' profits, "0" without positions.
  std::string u_profit() const;
  int64_t u_data_count() const { return int64_t(u_tradingPendingList.size() + u_tradingHoldPositionList.size()); }
};

BOOST_DESCRIBE_STRUCT(OVMarketsSymbolDetailNewModel, (OVApplicationBaseModel),
                      (symbolCode, priceDiff, priceRiseFallList, symbolPriceList, symbolTradeDetailsDTO,
                       symbolTradeInfoDTO, u_priceRiseFallList, u_tradingHoldPositionList, u_tradingPendingList))
