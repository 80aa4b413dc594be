#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace {
// Unchanged when the value is equal, 0 when either side is not known.
void follow(std::string& price, int64_t& riseType, std::string_view next) {
  if (price.empty() || next.empty()) {
    riseType = 0;
  } else if (const int order = OVMarketsUtil::compare(next, price); order != 0) {
    riseType = order > 0 ? 1 : 2;
  }
  price = next;
}
}  // namespace

void OVMarketsSymbolModel::syncAsk(std::string_view newAsk, std::string_view newBid) {
  follow(ask, askRiseType, newAsk);
  follow(bid, bidRiseType, newBid);
}
