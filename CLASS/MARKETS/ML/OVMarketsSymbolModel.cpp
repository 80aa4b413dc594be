#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include "BASE/OVDateFormatter.h"
#include "CATEGORY/NSString+Decimal.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <cmath>

using foundation::Decimal;

namespace {

constexpr int64_t kSubtract = 1, kMultiply = 2, kDivide = 3;

// Decimal::compare's order. Every tick of a symbol compares prices that share their exponent,
// which their mantissas order when neither is negative.
inline int order(const Decimal& a, const Decimal& b) {
  if (a.exponent() != b.exponent() || a.isNaN() || b.isNaN() || a.isNegative() || b.isNegative())
    return Decimal::compare(a, b);
  return a.mantissa() == b.mantissa() ? 0 : (a.mantissa() < b.mantissa() ? -1 : 1);
}

// Unchanged when the values are equal.
void follow(const Decimal& price, int64_t& riseType, const Decimal& next) {
  if (const int rise = order(price, next); rise != 0) riseType = rise < 0 ? 1 : 2;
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
  merge(newAsk, OVQuotePrice(newAsk, OVMarketsUtil::compareValue(newAsk)), newBid,
        OVQuotePrice(newBid, OVMarketsUtil::compareValue(newBid)), open);
}

// Every model of a ticked symbol on every screen hears the tick. The first to merge it records
// what it found and did; a later one that holds the very same state takes that outcome.
void OVMarketsSymbolModel::syncAsk(const OVLatestMarketModel& quote) {
  const OVQuotePrice& askNow = quote.askPrice();
  const OVQuotePrice& bidNow = quote.bidPrice();
  OVQuoteTickMerge* shared = quote.tickMerge();
  if (!shared) return merge(quote.a, askNow, quote.b, bidNow, tradeOpen);
  if (!shared->recorded) return mergeRecording(quote, *shared);
  if (quotePriceSerial(ask) != shared->ask || quotePriceSerial(bid) != shared->bid || askRiseType != shared->askRise ||
      bidRiseType != shared->bidRise)
    return merge(quote.a, askNow, quote.b, bidNow, tradeOpen);
  // A day's range of its own (as loaded, say) is weighed on its own.
  if (shared->max && quotePriceSerial(u_max) == shared->max) {
    if (shared->maxMoved) u_max.setSource(bidNow);
  } else {
    raiseHigh(quote.b, bidNow);
  }
  if (shared->min && quotePriceSerial(u_min) == shared->min) {
    if (shared->minMoved) u_min.setSource(bidNow);
  } else {
    lowerLow(quote.b, bidNow);
  }
  askRiseType = shared->askRiseAfter;
  bidRiseType = shared->bidRiseAfter;
  ask.setSource(askNow);
  bid.setSource(bidNow);
  bidAttr.set(bid, bidRiseType);
  askAttr.set(ask, askRiseType);
}

void OVMarketsSymbolModel::mergeRecording(const OVLatestMarketModel& quote, OVQuoteTickMerge& shared) {
  // Written before the merge changes them; taken by nobody until marked recorded.
  shared.ask = quotePriceSerial(ask);
  shared.bid = quotePriceSerial(bid);
  shared.max = quotePriceSerial(u_max);
  shared.min = quotePriceSerial(u_min);
  shared.askRise = askRiseType;
  shared.bidRise = bidRiseType;
  const OVQuotePrice& askNow = quote.askPrice();
  const OVQuotePrice& bidNow = quote.bidPrice();
  merge(quote.a, askNow, quote.b, bidNow, tradeOpen);
  // Prices set as text are no state another model can be known to share, and a tick that stores a
  // price as text (none, or too long to keep) leaves none either.
  if (!shared.ask || !shared.bid || !askNow.kept() || !bidNow.kept() || quote.a.empty() || quote.b.empty()) return;
  // The tick's serial is new, so a field holds the tick's bid only if this merge stored it.
  shared.maxMoved = quotePriceSerial(u_max) == bidNow.serial();
  shared.minMoved = quotePriceSerial(u_min) == bidNow.serial();
  shared.askRiseAfter = askRiseType;
  shared.bidRiseAfter = bidRiseType;
  shared.recorded = true;
}

// Inline: every holder of a ticked symbol stores both prices; only the text path is a call.
inline void OVMarketsSymbolModel::store(OVQuotePriceText& field, ComparedPrice& cache, std::string_view text,
                                 const OVQuotePrice& price) {
  if (price.kept() && !text.empty()) return field.setSource(price);
  storeText(field, cache, text, price.value());
}

// Only the bid moves the day's range, and only a bid that is a number: an empty one would
// otherwise compare as 0 and become the day's low.
inline void OVMarketsSymbolModel::raiseHigh(std::string_view newBid, const OVQuotePrice& bidNow) {
  if (bidNow.isNumber() && (u_max.empty() || order(comparedValue(maxValue_, u_max), bidNow.value()) < 0))
    store(u_max, maxValue_, newBid, bidNow);
}

inline void OVMarketsSymbolModel::lowerLow(std::string_view newBid, const OVQuotePrice& bidNow) {
  if (bidNow.isNumber() && (u_min.empty() || order(comparedValue(minValue_, u_min), bidNow.value()) > 0))
    store(u_min, minValue_, newBid, bidNow);
}

void OVMarketsSymbolModel::merge(std::string_view newAsk, const OVQuotePrice& askNow, std::string_view newBid,
                                 const OVQuotePrice& bidNow, bool open) {
  raiseHigh(newBid, bidNow);
  lowerLow(newBid, bidNow);
  tradeOpen = open;
  // A side without a price on either tick has no direction.
  if (ask.empty() || newAsk.empty()) askRiseType = 0;
  else follow(comparedValue(askValue_, ask), askRiseType, askNow.value());
  if (bid.empty() || newBid.empty()) bidRiseType = 0;
  else follow(comparedValue(bidValue_, bid), bidRiseType, bidNow.value());
  store(ask, askValue_, newAsk, askNow);
  store(bid, bidValue_, newBid, bidNow);
  bidAttr.set(bid, bidRiseType);
  askAttr.set(ask, askRiseType);
}

const Decimal& OVMarketsSymbolModel::comparedValue(ComparedPrice& cache, const OVQuotePriceText& field) {
  if (const OVQuotePrice* price = field.source()) return price->value();
  const std::string& text = field.text();
  if (!cache.known || cache.text != text) remember(cache, text, OVMarketsUtil::compareValue(text));
  return cache.value;
}

void OVMarketsSymbolModel::remember(ComparedPrice& cache, std::string_view text, const Decimal& value) {
  cache.text.assign(text);  // rare: only a price set as text is remembered here
  cache.value = value;
  cache.known = true;
}

void OVMarketsSymbolModel::storeText(OVQuotePriceText& field, ComparedPrice& cache, std::string_view text,
                                     const Decimal& value) {
  // An empty price is no price; a text too long to keep is stored as text, with its value.
  field = text;
  remember(cache, text, value);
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
  const std::string change = mx_decimalWithType(kSubtract, bid.text(), yc, priceScale).value_or("0");
  std::string ratio = "0";
  if (!yc.empty() && OVMarketsUtil::compare(yc, "0") != 0)
    ratio = mx_decimalWithType(kDivide, change, yc, 4, 2, "").value_or("0");
  return mx_decimalWithType(kMultiply, ratio, "100").value_or("0") + "%";
}

std::string OVMarketsSymbolModel::u_spread() const {
  if (tickSize.empty()) return "";
  const std::string difference = mx_decimalWithType(kSubtract, ask.text(), bid.text()).value_or("0");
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
