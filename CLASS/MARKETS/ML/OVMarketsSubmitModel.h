#pragma once
// The values of one order as the ticket hands them to submission. A plain value; main thread.

#include <cstdint>
#include <string>

struct OVMarketsSubmitModel {
  bool isPending = false;
  std::string symbolCode;
  int64_t side = 0;  // 0 buy, 1 sell
  std::string lots;
  std::string price;
  std::string pendingPrice;
  std::string stopLoss;
  std::string takeProfit;
};
