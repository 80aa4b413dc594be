#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include "BASE/OVDateFormatter.h"
#include "CATEGORY/NSString+Decimal.h"
#include "Foundation/TextCopy.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <cmath>

using foundation::Decimal;

namespace {

constexpr int64_t kSubtract = 1, kMultiply = 2, kDivide = 3;

// Unchanged when the values are equal, 0 when either side is not known.
void follow(bool known, const Decimal& price, int64_t& riseType, const Decimal& next) {
  if (!known) {
    riseType = 0;
  } else if (const int order = Decimal::compare(price, next); order != 0) {
    riseType = order < 0 ? 1 : 2;
  }
}

}  // namespace

foundation::ModelKeyTable OVMarketsSymbolModel::mappingTable() {
  return {{"desc", {"desc", "description"}},
          {"u_selectKlineCache", {"selectKlineCache"}},
          {"u_max", {"h"}},
          {"u_min", {"l"}}};
}

bool OVMarketsSymbolModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  askAttr.set(ask, 0);
  bidAttr.set(bid, 0);
  if (!dic.contains("tradeOpen")) tradeOpen = true;
  return true;
}

void OVMarketsSymbolModel::syncAsk(std::string_view newAsk, std::string_view newBid) {
  syncAsk(newAsk, newBid, tradeOpen);
}

void OVMarketsSymbolModel::syncAsk(std::string_view newAsk, std::string_view newBid, bool open) {
  // Each new price is read once; the stored ones were read by the tick that stored them.
  merge(newAsk, OVMarketsUtil::compareValue(newAsk), newBid, OVMarketsUtil::compareValue(newBid), open);
}

void OVMarketsSymbolModel::syncAsk(const OVLatestMarketModel& quote) {
  auto compared = [](const Decimal& value) { return value.isNaN() ? Decimal() : value; };
  merge(quote.a, compared(quote.askValue()), quote.b, compared(quote.bidValue()), tradeOpen);
}

void OVMarketsSymbolModel::merge(std::string_view newAsk, const Decimal& askNow, std::string_view newBid,
                                 const Decimal& bidNow, bool open) {
  // Only the bid moves the day's range, and only a bid that is a number: an empty one would
  // otherwise compare as 0 and become the day's low.
  if (!bidNow.isZero() || !Decimal::parse(newBid).isNaN()) {
    if (u_max.empty() || Decimal::compare(comparedValue(maxValue_, u_max), bidNow) < 0) {
      u_max = newBid;
      remember(maxValue_, newBid, bidNow);
    }
    if (u_min.empty() || Decimal::compare(comparedValue(minValue_, u_min), bidNow) > 0) {
      u_min = newBid;
      remember(minValue_, newBid, bidNow);
    }
  }
  tradeOpen = open;
  follow(!ask.empty() && !newAsk.empty(), comparedValue(askValue_, ask), askRiseType, askNow);
  follow(!bid.empty() && !newBid.empty(), comparedValue(bidValue_, bid), bidRiseType, bidNow);
  foundation::copyText(ask, newAsk);
  foundation::copyText(bid, newBid);
  remember(askValue_, newAsk, askNow);
  remember(bidValue_, newBid, bidNow);
  bidAttr.set(bid, bidRiseType);
  askAttr.set(ask, askRiseType);
}

const Decimal& OVMarketsSymbolModel::comparedValue(ComparedPrice& cache, const std::string& text) {
  if (!cache.known || cache.text != text) remember(cache, text, OVMarketsUtil::compareValue(text));
  return cache.value;
}

void OVMarketsSymbolModel::remember(ComparedPrice& cache, std::string_view text, const Decimal& value) {
  foundation::copyText(cache.text, text);
  cache.value = value;
  cache.known = true;
}

void OVMarketsSymbolModel::syncSymbol(const OVMarketsSymbolModel& other) {
  tradeOpen = other.tradeOpen;
  if (other.symbolCode != symbolCode) return;
  desc = other.desc;
  ask = other.ask;
  askRiseType = other.askRiseType;
  askAttr = other.askAttr;
  bid = other.bid;
  bidRiseType = other.bidRiseType;
  bidAttr = other.bidAttr;
}

void OVMarketsSymbolModel::setSelectKlineCache(std::optional<std::vector<boost::json::value>> list) {
  selectKlineCache = std::move(list);
  if (!selectKlineCache) return;
  u_selectKlineCache.clear();
  u_selectKlineCache.reserve(selectKlineCache->size());
  for (const auto& point : *selectKlineCache)
    if (auto minute = foundation::modelFromJson<OVMarketsMinuteModel>(point)) u_selectKlineCache.push_back(*minute);
}

std::string OVMarketsSymbolModel::u_amplitude() const {
  const std::string change = mx_decimalWithType(kSubtract, bid, yc, priceScale).value_or("0");
  std::string ratio = "0";
  if (!yc.empty() && OVMarketsUtil::compare(yc, "0") != 0)
    ratio = mx_decimalWithType(kDivide, change, yc, 4, 2, "").value_or("0");
  return mx_decimalWithType(kMultiply, ratio, "100").value_or("0") + "%";
}

std::string OVMarketsSymbolModel::u_spread() const {
  if (tickSize.empty()) return "";
  const std::string difference = mx_decimalWithType(kSubtract, ask, bid).value_or("0");
  // A zero tick size has no steps to count.
  std::optional<std::string> steps = mx_decimalWithType(kDivide, difference, tickSize);
  if (!steps) return "";
  if (OVMarketsUtil::compare(*steps, "0") < 0) steps = mx_decimalWithType(kMultiply, "-1", *steps);
  return steps.value_or("");
}

std::string OVMarketsSymbolModel::u_quoteTimeText() const {
  if (!std::isfinite(t) || t == 0) return "--";
  static const OVDateFormatter formatter("HH:mm:ss");
  return formatter.stringFromDate(foundation::Date(t / 1000));
}
