#pragma once
// Test helper: a quote as the market feed pushes it to its listeners (symbol, ask, bid and, where
// a test needs one, the time in milliseconds since 1970).

#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <string>

namespace testsupport {

inline OVLatestMarketModel marketQuote(const std::string& symbol, const std::string& ask, const std::string& bid,
                                       double timeMs = 0) {
  OVLatestMarketModel q;
  q.s = symbol;
  q.a = ask;
  q.b = bid;
  q.t = timeMs;
  return q;
}

}  // namespace testsupport
