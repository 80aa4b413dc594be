#pragma once
// One quote of one symbol as the market push socket delivers it, read by name from the message
// body {"s","t","a","b"} (OVMarketsPushBodyReader, which builds no JSON tree, so a decoding hook
// here would never run). A plain value made by OVMarketsSocket and handed to its listeners;
// main thread.

#include "Foundation/DecimalTextCache.h"
#include "NETWORK/OVApplicationBaseModel.h"
#include "UTIL/MARKETS/OVQuotePrice.h"

#include <string>

struct OVLatestMarketModel : OVApplicationBaseModel {
  std::string s;  // symbol code, as the symbol models' symbolCode
  double t = 0;   // milliseconds since 1970-01-01 UTC
  std::string a;  // ask (buy side), decimal text
  std::string b;  // bid (sell side), decimal text

  // Read once per tick for every listener ---
  // The prices as the decimal text arithmetic reads them: empty and "null" texts are 0, text
  // that is no number is not-a-number.
  const foundation::Decimal& askValue() const;
  const foundation::Decimal& bidValue() const;
  // The same as the symbol models store them, with their texts (a value that is no number is 0).
  const OVQuotePrice& askPrice() const { return askPrice_.kept() && askPrice_.hasText(a) ? askPrice_ : readAskPrice(); }
  const OVQuotePrice& bidPrice() const { return bidPrice_.kept() && bidPrice_.hasText(b) ? bidPrice_ : readBidPrice(); }

 private:
  const OVQuotePrice& readAskPrice() const;
  const OVQuotePrice& readBidPrice() const;

  mutable foundation::DecimalTextCache askValue_, bidValue_;
  mutable OVQuotePrice askPrice_, bidPrice_;  // each the price of "" until its text is another
};

BOOST_DESCRIBE_STRUCT(OVLatestMarketModel, (OVApplicationBaseModel), (s, t, a, b))
