#pragma once
// A symbol code and a side (0 buy, 1 sell): what a row's long press hands to the order ticket.
// Plain value; main thread.

#include <cstdint>
#include <string>

struct OVSymbolDirectionModel {
  std::string symbol;
  int64_t side = 0;

  static OVSymbolDirectionModel modelWithSymbol(std::string symbol, int64_t side) { return {std::move(symbol), side}; }
};
