#pragma once
// One conversion rate of one currency as the market push socket delivers it, read by name from
// the message body {"c","a","b"} (OVMarketsPushBodyReader, which builds no JSON tree, so a
// decoding hook here would never run). A plain value made by OVMarketsSocket and handed to its
// listeners; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVLatestRateModel : OVApplicationBaseModel {
  std::string c;  // currency code the rate converts
  std::string a;  // ask-side rate, decimal text
  std::string b;  // bid-side rate, decimal text
};

BOOST_DESCRIBE_STRUCT(OVLatestRateModel, (OVApplicationBaseModel), (c, a, b))
