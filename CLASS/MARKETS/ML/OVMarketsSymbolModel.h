#pragma once
// Stand-in for the per-symbol quote model until the trading core lands: the code, prices
// and rise types only (no day's high and low, no styled texts yet). Shared by the lists
// that show it; main thread.

#include <cstdint>
#include <string>
#include <string_view>

struct OVMarketsSymbolModel {
  std::string symbolCode;
  std::string desc;
  std::string ask;  // empty until the first quote
  std::string bid;
  bool tradeOpen = false;
  int64_t askRiseType = 0;  // 0 no move known, 1 up, 2 down
  int64_t bidRiseType = 0;

  void syncAsk(std::string_view newAsk, std::string_view newBid);
};
