#pragma once
// One open position of the current trading account, with its floating profit kept current on the
// device: quotes of its symbol move the closing price, rate pushes of its profit currency move the
// exchange rates, and each change recomputes the price change, change rate and profit. Held by the
// trading-account manager (and copied by the position screens); main thread only.

#include "Foundation/DecimalTextCache.h"
#include "Foundation/LazyText.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>
#include <string_view>

struct OVLatestMarketModel;

// A price change and the opening price it is measured against.
struct OVTradePositionChange {
  foundation::Decimal change;
  foundation::Decimal open;
};
// The change over the opening price (at four places) as the position shows it: a single-precision
// percentage with two decimals and "%", "1.23%"; no change without an opening price.
std::string OVTradePositionChangeRateText(const OVTradePositionChange& change);

struct OVTradePositionModel : OVApplicationBaseModel {
  // Computed here; the texts every tick recomputes are printed when read ---
  foundation::PlainDecimalText u_priceChange;  // currentPrice - openPrice, whatever the side
  foundation::LazyText<OVTradePositionChange, &OVTradePositionChangeRateText> u_priceChangeRate;  // "1.23%"
  int64_t u_priceCompareResult = 0;  // sign of u_priceChange
  // The sign of the move for the position: a rise gains a buy and loses a sell, so a move is
  // coloured as its result is.
  int64_t u_moveForPosition() const { return direction == "SELL" ? -u_priceCompareResult : u_priceCompareResult; }
  std::string u_limitLevelPrice;     // limitLevel x tickSize: the closest a stop may be, in price
  foundation::PlainDecimalText u_profitWithOutStorage;  // profit after commission, before swap

  // From the server; prices, lots and money as decimal text ---
  std::string commission;
  std::string contractSize;
  std::string currentPrice;  // where the position would close now: the bid for a buy, the ask for a sell
  std::string direction;     // "BUY" or "SELL"
  std::string openPrice;
  double openTime = 0;  // milliseconds since 1970
  int64_t orderId = 0;
  int64_t priceScale = 0;
  foundation::PlainDecimalText profit;  // floating profit with swap, in the account currency
  std::string profitAskExchangeRate;  // profit currency to account currency while losing
  std::string profitBidExchangeRate;  // ... while gaining or even
  std::string profitCurrency;         // the "c" of the rate pushes
  std::string sl;                     // empty when none
  std::string storage;                // swap
  std::string symbol;                 // the "s" of the quote pushes
  std::string tp;                     // empty when none
  std::string volume;                 // lots
  std::string volumeSize;             // lot step
  int64_t volumeScale = 0;
  std::string symbolDesc;
  bool tradeOpen = false;
  double nextOpenTime = 0;  // milliseconds since 1970
  std::string tickSize;
  int64_t limitLevel = 0;  // smallest stop distance in price steps
  bool publishOrderFlag = false;

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;

  // Live values ---
  // A quote of the position's symbol; only the closing side's price matters.
  void syncAsk(std::string_view ask, std::string_view bid);
  // The same from a quote push, whose prices are read once for every listener.
  void syncAsk(const OVLatestMarketModel& quote);
  void syncProfitRateWithAskRate(std::string_view askRate, std::string_view bidRate);
  // The live values of a fresher model of the same order; nothing for another order.
  void syncPosition(const OVTradePositionModel& other);
  void calcute();       // price change, change rate, then the profit
  void calcutePorfit();  // the profit only

  // True once the price is nearer to the take-profit or stop-loss than to the opening price.
  bool isExceedSLTP() const;

  // `profit` as a sum of profits reads it: empty is 0, any other text as parsed (not-a-number
  // when it is none).
  const foundation::Decimal& profitValue() const;

 private:
  // The fields each recomputation reads, parsed only when their text changed.
  const foundation::Decimal& operand(foundation::DecimalTextCache& cache, const std::string& text) const;
  void calcute(const foundation::Decimal& current);

  // volume x contractSize x the rate last used: the part of the profit a price tick leaves alone.
  struct ProfitFactor {
    foundation::Decimal lots, size, rate, product;
    bool known = false;
  };
  foundation::Decimal grossProfit(const foundation::Decimal& gain, const foundation::Decimal& lots,
                                  const foundation::Decimal& size, const foundation::Decimal& rate);

  ProfitFactor profitFactor_;
  mutable foundation::DecimalTextCache currentPriceValue_, openPriceValue_, changeValue_, volumeValue_,
      contractSizeValue_, commissionValue_, storageValue_, askRateValue_, bidRateValue_, profitValue_;
};

BOOST_DESCRIBE_STRUCT(OVTradePositionModel, (OVApplicationBaseModel),
                      (u_priceChange, u_priceChangeRate, u_priceCompareResult, u_limitLevelPrice,
                       u_profitWithOutStorage, commission, contractSize, currentPrice, direction, openPrice, openTime,
                       orderId, priceScale, profit, profitAskExchangeRate, profitBidExchangeRate, profitCurrency, sl,
                       storage, symbol, tp, volume, volumeSize, volumeScale, symbolDesc, tradeOpen, nextOpenTime,
                       tickSize, limitLevel, publishOrderFlag))

// The same position as its detail request answers it.
struct OVTradePositionDetailModel : OVTradePositionModel {
  std::string margin;  // margin the position holds
  std::string openReason;
};

BOOST_DESCRIBE_STRUCT(OVTradePositionDetailModel, (OVTradePositionModel), (margin, openReason))
