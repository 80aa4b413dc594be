#pragma once
// Stand-in for the quote push model until the quote feed lands: one quote of one symbol
// as the market socket delivers it. Plain value; main thread.

#include <string>

struct OVLatestMarketModel {
  std::string s;  // symbol code
  double t = 0;   // time
  std::string a;  // ask
  std::string b;  // bid
};
