#pragma once
// Quotes for the tick benchmarks as the market socket hands them over: the symbols "SYM0",
// "SYM1"… in turn, bid and ask two points apart and moving from one quote to the next.

#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <string>
#include <vector>

namespace bench {

inline std::string tickSymbol(int i) { return "SYM" + std::to_string(i); }

// `ticks` quotes over the first `symbols` symbols.
inline std::vector<OVLatestMarketModel> tickQuotes(int ticks, int symbols) {
  std::vector<OVLatestMarketModel> out;
  for (int tick = 0; tick < ticks; ++tick) {
    OVLatestMarketModel q;
    q.s = tickSymbol(tick % symbols);
    const int units = 10000 + (tick * 7) % 23;
    q.b = "1." + std::to_string(units);
    q.a = "1." + std::to_string(units + 2);
    out.push_back(q);
  }
  return out;
}

}  // namespace bench
