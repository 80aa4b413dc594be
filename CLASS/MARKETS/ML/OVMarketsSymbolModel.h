#pragma once
// The live quote of one symbol as the quote screens show it: the server's quote fields plus the
// state that live ticks derive (direction of each side's last move, the styled price texts, the
// day's high and low). Each list, page or ticket holds its own models and merges every quote push
// of the symbol into them with syncAsk; models of a symbol in the same state share their live
// fields (OVMarketsSymbolQuote.h), so a pushed tick is merged once for all of them. Main thread
// only.

#include "Foundation/Decimal.h"
#include "MARKETS/ML/OVLazyQuotationText.h"
#include "MARKETS/ML/OVMarketsSymbolQuote.h"
#include "MARKETS/ML/OVMarketsMinuteModel.h"
#include "MARKETS/ML/OVQuoteTickOutcome.h"
#include "NETWORK/OVApplicationBaseModel.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/MARKETS/OVQuotePrice.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// From OVMarketsSymbolQuoteFields: ask (buy-side price, empty until known), bid (sell-side price),
// u_max and u_min (the day's high "h" and low "l", moved by live bids, the model's own), and askAttr and bidAttr
// (display state, not mapped: the prices styled in the colour of their rise type, built when
// first read after a tick), askRiseType and bidRiseType (the direction of each side's last move),
// and t (the time of the last quote).
struct OVMarketsSymbolModel : OVApplicationBaseModel, OVMarketsSymbolQuoteFields {
  std::string desc;
  std::string symbolCode;  // the "s" of the quote pushes
  bool tradeOpen = false;  // decoded as true when the server leaves it out
  std::string tickSize;
  int32_t priceScale = 0;
  // The intraday line as received, and decoded (from the same JSON key, so numbers keep their digits).
  std::optional<std::vector<boost::json::value>> selectKlineCache;
  std::vector<OVMarketsMinuteModel> u_selectKlineCache;
  std::string yc;    // previous close
  bool u_unFold = false;     // the quote row shows the user's positions in this symbol

  // Watch-list editing: the row's delete mark. Not mapped or archived.
  bool u_unWatchFlag = false;

  // Mapping ---
  static foundation::ModelKeyTable mappingTable();
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;

  // Live quotes ---
  void syncAsk(std::string_view newAsk, std::string_view newBid);
  void syncAsk(std::string_view newAsk, std::string_view newBid, bool open);
  // The same with a quote push's prices, which every listener reads parsed once and stores as they are.
  // Inline where most models of a ticked symbol end: they take the block the tick's first merge
  // made, and a bid inside their day range leaves it as it is.
  void syncAsk(const OVLatestMarketModel& quote) {
    if (!followFirstMerge(quote.tickOutcome())) return mergeTick(quote);
    const OVQuotePrice& bidNow = quote.bidPrice();
    if (!range_.holds(bidNow.value())) widenDayRange(quote.b, bidNow);
  }
  // Copies the live state of a fresher model; only tradeOpen when it is another symbol's.
  void syncSymbol(const OVMarketsSymbolModel& other);
  // Stores the line and decodes its points; none leaves the decoded points as they were.
  void setSelectKlineCache(std::optional<std::vector<boost::json::value>> list);

  // Derived on every read ---
  // Change of the bid against the previous close in percent: "1.23%", "0%" without a previous close.
  std::string u_amplitude() const;
  // |ask - bid| in price steps; the empty text without a (non-zero) tick size.
  std::string u_spread() const;
  // The second line of a quote row in time mode: the time of the last quote as "HH:mm:ss" in the
  // device's zone, or "--" while no quote time is known (t 0, absent or not a time).
  std::string u_quoteTimeText() const;

 private:
  using ComparedPrice = OVMarketsSymbolQuote::ComparedPrice;
  // The value of a price set as text (the fields are public, so anyone may set one), read again
  // only once its text changed; a tick's price carries its own.
  static const foundation::Decimal& comparedValue(ComparedPrice& cache, const OVQuotePriceText& field);
  static void remember(ComparedPrice& cache, std::string_view text, const foundation::Decimal& value);
  // `field` becomes the tick's price `text`, whose value and kept text are `price`.
  static void store(OVQuotePriceText& field, ComparedPrice& cache, std::string_view text, const OVQuotePrice& price);
  static void storeText(OVQuotePriceText& field, ComparedPrice& cache, std::string_view text,
                        const foundation::Decimal& value);
  // The model's own day range takes a tick's bid beyond it.
  void widenDayRange(std::string_view newBid, const OVQuotePrice& bidNow);
  // A quote push merged by this model itself, its day range widened too.
  void mergeTick(const OVLatestMarketModel& quote);
  // Merges the prices into the model's own block.
  void mergePrices(std::string_view newAsk, const OVQuotePrice& askNow, std::string_view newBid,
                   const OVQuotePrice& bidNow, bool open);
  // For every screen after the first: a model that held the very block the tick's first merge
  // started from, with the same rise types, takes what it made. False when the model must merge
  // itself.
  bool followFirstMerge(const OVQuoteTickOutcome* outcome) {
    if (!outcome || quote_.get() != outcome->from() || !outcome->made() ||
        !outcome->fromRises(askRiseType, bidRiseType))
      return false;
    quote_.reset(outcome->to());
    askRiseType = outcome->toAskRise();
    bidRiseType = outcome->toBidRise();
    return true;
  }
};

BOOST_DESCRIBE_STRUCT(OVMarketsSymbolModel, (OVApplicationBaseModel),
                      (ask, bid, desc, symbolCode, tradeOpen, tickSize, priceScale, selectKlineCache,
                       u_selectKlineCache, t, yc, u_max, u_min, u_unFold, askRiseType, bidRiseType))
