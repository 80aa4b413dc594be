#pragma once
// One quote of one symbol as the market push socket delivers it, read by name from the message
// body {"s","t","a","b"} (OVMarketsPushBodyReader, which builds no JSON tree, so a decoding hook
// here would never run). A plain value made by OVMarketsSocket and handed to its listeners;
// main thread.

#include "Foundation/DecimalTextCache.h"
#include "MARKETS/ML/OVQuoteTickOutcome.h"
#include "NETWORK/OVApplicationBaseModel.h"
#include "UTIL/MARKETS/OVQuotePrice.h"
#include "UTIL/MARKETS/OVSymbolCodeHash.h"

#include <cstddef>
#include <cstdint>
#include <string>

class OVMarketsSocket;
class OVMarketsSymbolCodes;

struct OVLatestMarketModel : OVApplicationBaseModel {
  std::string s;  // symbol code, as the symbol models' symbolCode
  double t = 0;   // milliseconds since 1970-01-01 UTC
  std::string a;  // ask (buy side), decimal text
  std::string b;  // bid (sell side), decimal text

  // Read once per tick for every listener ---
  // The prices as the decimal text arithmetic reads them: empty and "null" texts are 0, text
  // that is no number is not-a-number.
  const foundation::Decimal& askValue() const { return readForListeners_ ? askRead_ : readAskValue(); }
  const foundation::Decimal& bidValue() const { return readForListeners_ ? bidRead_ : readBidValue(); }
  // The same as the symbol models store them, with their texts (a value that is no number is 0).
  const OVQuotePrice& askPrice() const {
    return readForListeners_ || (askPrice_.kept() && askPrice_.hasText(a)) ? askPrice_ : readAskPrice();
  }
  const OVQuotePrice& bidPrice() const {
    return readForListeners_ || (bidPrice_.kept() && bidPrice_.hasText(b)) ? bidPrice_ : readBidPrice();
  }
  // ovmarkets::symbolCodeHash of `s`, by which the quote lists find the symbol's row.
  std::size_t symbolHash() const { return readForListeners_ ? symbolHash_ : ovmarkets::symbolCodeHash(s); }
  // The table the socket looked `s` up in for every listener, and the number it found there
  // (OVMarketsSymbolCodes::kNone: no index holds the code); none on a tick it did not deliver.
  const OVMarketsSymbolCodes* symbolCodes() const { return readForListeners_ ? symbolCodes_ : nullptr; }
  uint32_t symbolNumber() const { return symbolNumber_; }
  // How many codes that table had numbered then: a code numbered since may be `s` after all.
  uint32_t symbolCodesSeen() const { return symbolCodesSeen_; }
  // Where the symbol models record and find this tick's first merge; only a tick the socket
  // delivers has one.
  OVQuoteTickOutcome* tickOutcome() const { return readForListeners_ ? &tickOutcome_ : nullptr; }

  // A price's digits as read with its text by a reader that walked them anyway
  // (OVMarketsPushBodyReader): the number they make and how many of them follow the point
  // (Decimal::ofDigits); `places` below 0 where it did not, and the text is read again.
  struct ReadPrice {
    uint64_t digits = 0;
    int places = -1;
  };
  struct ReadPrices {
    ReadPrice ask, bid;
  };

 private:
  friend class OVMarketsSocket;

  // Set once the socket has read the quote for its listeners, who only see it read-only; a copy
  // or an assigned model starts without it, as its fields may then change.
  class ReadFlag {
   public:
    ReadFlag() = default;
    ReadFlag(const ReadFlag&) {}
    ReadFlag& operator=(const ReadFlag&) {
      set_ = false;
      return *this;
    }
    void set() { set_ = true; }
    explicit operator bool() const { return set_; }

   private:
    bool set_ = false;
  };

  // The socket's own step before delivery: both prices and the hash, read once for every listener.
  void readForListeners(const ReadPrices& read);
  const foundation::Decimal& readAskValue() const;
  const foundation::Decimal& readBidValue() const;
  const OVQuotePrice& readAskPrice() const;
  const OVQuotePrice& readBidPrice() const;

  mutable foundation::DecimalTextCache askValue_, bidValue_;
  mutable OVQuotePrice askPrice_, bidPrice_;  // each the price of "" until its text is another
  // What the socket read for its listeners.
  foundation::Decimal askRead_, bidRead_;
  std::size_t symbolHash_ = 0;
  const OVMarketsSymbolCodes* symbolCodes_ = nullptr;
  uint32_t symbolNumber_ = 0;
  uint32_t symbolCodesSeen_ = 0;
  ReadFlag readForListeners_;
  mutable OVQuoteTickOutcome tickOutcome_;
};

BOOST_DESCRIBE_STRUCT(OVLatestMarketModel, (OVApplicationBaseModel), (s, t, a, b))
