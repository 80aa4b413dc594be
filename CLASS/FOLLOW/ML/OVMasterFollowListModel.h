#pragma once
// One order a master has published for copying: the master's open (or since closed) position,
// who published it, the contract data that values it, and a live valuation that quote and rate
// pushes keep current. Every "/follow/order/" answer maps onto it; a list row and the detail
// screen share one instance, so held by shared_ptr. A plain model; main thread only.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>
#include <string_view>

struct OVMasterFollowListModel : OVApplicationBaseModel {
  // From the server; prices, lots and money as decimal text ---
  std::string followOrderId;  // sent back as "followOrderId" and as an order's "copyId"
  std::string userId;         // the publishing master
  std::string nickname;
  std::string profilePhoto;
  bool master = false;        // holds master status now
  std::string profitPercent;  // the master's profit rate of the week, in percent
  std::string symbol;
  std::string direction;  // "BUY" or "SELL"
  std::string openPrice;
  std::string openTime;       // milliseconds since 1970
  std::string lastCloseTime;  // milliseconds since 1970 (closed orders)
  std::string orderTime;
  std::string openVolume;     // lots the master opened
  std::string surplusVolume;  // lots still open
  bool alreadyCloseAll = false;
  std::string sl, tp;  // empty when not set
  std::int64_t followPeopleCount = 0;
  std::string totalCloseProfit;
  std::string totalBonusProfit;
  std::string openMargin;
  std::string profitCurrency;  // the "c" of the rate pushes that move the two rates below
  std::string askExchangeRate;  // converts a loss
  std::string bidExchangeRate;  // converts a gain
  std::string storage;
  std::string commission;
  std::string contractSize;
  std::int64_t limitLevel = 0;  // stops level in points
  std::string tickSize;
  std::string askPrice, bidPrice;  // the quote at the time of the answer
  bool tradeOpen = false;
  std::int64_t nextOpenTime = 0;  // milliseconds since 1970; 0 when none
  std::string profit;             // floating profit; the local valuation replaces it once it can

  // Derived, kept and archived with the rest ---
  std::string currentPrice;  // where the master's position closes now: the bid for a buy, the ask for a sell
  std::string u_priceChange;  // currentPrice - openPrice, whatever the side
  std::string u_profitWithOutStorage;
  std::string u_priceChangeRate;  // "-0.35%"; empty while the open price is "0"
  std::int64_t u_priceCompareResult = 0;
  std::string u_limitLevelPrice;  // limitLevel x tickSize

  // The lots the copy starts with: the opened lots once the master closed everything, else those still open.
  const std::string& volume() const { return alreadyCloseAll ? openVolume : surplusVolume; }
  bool isBuy() const { return direction == "BUY"; }

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;

  // Live values ---
  // A quote of the order's symbol: recomputes only when the closing side's price moved.
  void syncAsk(std::string_view ask, std::string_view bid);
  // A rate push of the profit currency: always recomputes.
  void syncProfitRateWithAskRate(std::string_view askRate, std::string_view bidRate);
  void calcute();       // price move, its rate, then the profit
  void calcutePorfit();  // the profit from the current move
};

BOOST_DESCRIBE_STRUCT(OVMasterFollowListModel, (OVApplicationBaseModel),
                      (followOrderId, userId, nickname, profilePhoto, master, profitPercent, symbol, direction,
                       openPrice, openTime, lastCloseTime, orderTime, openVolume, surplusVolume, alreadyCloseAll, sl, tp,
                       followPeopleCount, totalCloseProfit, totalBonusProfit, openMargin, profitCurrency,
                       askExchangeRate, bidExchangeRate, storage, commission, contractSize, limitLevel, tickSize,
                       askPrice, bidPrice, tradeOpen, nextOpenTime, profit, currentPrice, u_priceChange,
                       u_profitWithOutStorage, u_priceChangeRate, u_priceCompareResult, u_limitLevelPrice))
