#pragma once
// Stand-in for the quote push model until the quote feed lands: one quote of one symbol
// as the market socket delivers it, mapped from {"s","t","a","b"}. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVLatestMarketModel : OVApplicationBaseModel {
  std::string s;  // symbol code
  double t = 0;   // time
  std::string a;  // ask
  std::string b;  // bid
};

BOOST_DESCRIBE_STRUCT(OVLatestMarketModel, (OVApplicationBaseModel), (s, t, a, b))
