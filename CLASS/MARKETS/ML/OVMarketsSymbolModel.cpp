#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/OVDateFormatter.h"

#include <cmath>
#include <cstdint>
#include <iterator>

using foundation::Decimal;

namespace {

constexpr int64_t kSubtract = 1, kMultiply = 2, kDivide = 3;

// A mantissa under 2^64 times 10^19 stays under 2^128.
constexpr uint64_t kPowers[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
                                100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
                                10000000000000ULL, 100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
                                100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL};

// `mantissa` times 10^`steps`, when that surely fits.
inline bool scaled(Decimal::Mantissa& mantissa, int steps) {
  if (steps >= static_cast<int>(std::size(kPowers)) || (mantissa >> 64) != 0) return false;
  mantissa *= kPowers[steps];
  return true;
}

// Decimal::compare's order. Every tick of a symbol compares prices that share their exponent,
// which their mantissas order when neither is negative; a price read as text may be written with
// other digits ("1.1" against "1.10010"), and then the mantissa of the larger exponent is scaled
// to the other's.
inline int order(const Decimal& a, const Decimal& b) {
  if (a.isNaN() || b.isNaN() || a.isNegative() || b.isNegative()) return Decimal::compare(a, b);
  Decimal::Mantissa x = a.mantissa(), y = b.mantissa();
  if (a.exponent() != b.exponent()) {
    const int shift = a.exponent() - b.exponent();
    if (!(shift > 0 ? scaled(x, shift) : scaled(y, -shift))) return Decimal::compare(a, b);
  }
  return x == y ? 0 : (x < y ? -1 : 1);
}

// order(end, bid) for an end of the day range. An end read as text with fewer digits than the
// ticks ("1.1" against "1.10010") is first written again at their exponent, the same value, so
// that the ticks after this one compare mantissas alone.
inline int orderBound(OVMarketsDayRange& range, OVMarketsDayRange::End end, const Decimal& bid) {
  OVMarketsDayRange::Bound& bound = range.bound[end];
  if (bound.plain && !bid.isNaN() && !bid.isNegative()) {
    Decimal::Mantissa x = bound.mantissa, y = bid.mantissa();
    const int shift = bound.exponent - bid.exponent();
    bool aligned = shift == 0;
    if (shift > 0 && scaled(x, shift)) {
      aligned = true;
      if ((x >> 64) == 0) {
        bound.mantissa = static_cast<uint64_t>(x);
        bound.exponent = static_cast<int16_t>(bid.exponent());
      }
    } else if (shift < 0) {
      aligned = scaled(y, -shift);
    }
    if (aligned) return x == y ? 0 : (x < y ? -1 : 1);
  }
  return Decimal::compare(range.value[end], bid);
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
  OVMarketsSymbolQuote& live = editQuote();
  live.askAttr.set(live.ask, 0);
  live.bidAttr.set(live.bid, 0);
  if (!dic.contains("tradeOpen")) tradeOpen = true;
  return true;
}

void OVMarketsSymbolModel::syncAsk(std::string_view newAsk, std::string_view newBid) {
  syncAsk(newAsk, newBid, tradeOpen);
}

inline void OVMarketsSymbolModel::widenDayRange(std::string_view newBid, const OVQuotePrice& bidNow) {
  // Only the bid moves the day's range, and only a bid that is a number: an empty one would
  // otherwise compare as 0 and become the day's low.
  if (!bidNow.isNumber()) return;
  const auto take = [&](OVMarketsDayRange::End end) {
    if (bidNow.kept() && !newBid.empty()) range_.setSource(end, bidNow);
    else range_.setText(end, newBid, bidNow.value());
  };
  using Range = OVMarketsDayRange;
  if (!range_.bound[Range::kHigh].known || orderBound(range_, Range::kHigh, bidNow.value()) < 0) take(Range::kHigh);
  if (!range_.bound[Range::kLow].known || orderBound(range_, Range::kLow, bidNow.value()) > 0) take(Range::kLow);
}

void OVMarketsSymbolModel::syncAsk(std::string_view newAsk, std::string_view newBid, bool open) {
  const OVQuotePrice bidNow(newBid, OVMarketsUtil::compareValue(newBid));
  widenDayRange(newBid, bidNow);
  mergePrices(newAsk, OVQuotePrice(newAsk, OVMarketsUtil::compareValue(newAsk)), newBid, bidNow, open);
}

void OVMarketsSymbolModel::mergeTick(const OVLatestMarketModel& quote) {
  const OVQuotePrice& bidNow = quote.bidPrice();
  widenDayRange(quote.b, bidNow);
  OVQuoteTickOutcome* outcome = quote.tickOutcome();
  if (!outcome) return mergePrices(quote.a, quote.askPrice(), quote.b, bidNow, tradeOpen);
  if (outcome->made()) {
    // Held another block than the first model merged from (syncAsk takes the one it made).
    mergePrices(quote.a, quote.askPrice(), quote.b, bidNow, tradeOpen);
    // Ended as the first did, so the two share from now on.
    if (outcome->toRises(askRiseType, bidRiseType) && quote_->sameAs(*outcome->to()))
      quote_.reset(outcome->to());
    return;
  }
  // The first to merge the tick: a block others hold stays as it was, for them to find.
  OVMarketsSymbolQuote* from = quote_.shared() ? quote_.get() : nullptr;
  const int64_t fromAsk = askRiseType, fromBid = bidRiseType;
  mergePrices(quote.a, quote.askPrice(), quote.b, bidNow, tradeOpen);
  outcome->record(from, fromAsk, fromBid, quote_.get(), askRiseType, bidRiseType);
}

// Inline: every holder of a ticked symbol stores both prices; only the text path is a call.
inline void OVMarketsSymbolModel::store(OVQuotePriceText& field, ComparedPrice& cache, std::string_view text,
                                 const OVQuotePrice& price) {
  if (price.kept() && !text.empty()) return field.setSource(price);
  storeText(field, cache, text, price.value());
}

void OVMarketsSymbolModel::mergePrices(std::string_view newAsk, const OVQuotePrice& askNow, std::string_view newBid,
                                       const OVQuotePrice& bidNow, bool open) {
  // The tick's prices stay where they are while a shared block is copied.
  OVMarketsSymbolQuote& q = editQuote();
  tradeOpen = open;
  // A side without a price on either tick has no direction.
  if (q.ask.empty() || newAsk.empty()) askRiseType = 0;
  else follow(comparedValue(q.askValue, q.ask), askRiseType, askNow.value());
  if (q.bid.empty() || newBid.empty()) bidRiseType = 0;
  else follow(comparedValue(q.bidValue, q.bid), bidRiseType, bidNow.value());
  store(q.ask, q.askValue, newAsk, askNow);
  store(q.bid, q.bidValue, newBid, bidNow);
  q.bidAttr.set(q.bid, bidRiseType);
  q.askAttr.set(q.ask, askRiseType);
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
  // Copied out first: `other` may be this model, or hold the block that is about to be copied.
  const OVMarketsSymbolQuote& theirs = other.quote();
  OVQuotePriceText newAsk = theirs.ask, newBid = theirs.bid;
  OVLazyQuotationText newAskAttr = theirs.askAttr, newBidAttr = theirs.bidAttr;
  OVMarketsSymbolQuote& mine = editQuote();
  mine.ask = std::move(newAsk);
  askRiseType = other.askRiseType;
  mine.askAttr = std::move(newAskAttr);
  mine.bid = std::move(newBid);
  bidRiseType = other.bidRiseType;
  mine.bidAttr = std::move(newBidAttr);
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
    ratio = mx_decimalWithType(kDivide, change, yc, 6, 0, "").value_or("0");
  return ov_percentChangeTextFromRatio(ratio);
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
  return ov_dateText(foundation::Date(t / 1000), OVDateShown::timeAndSeconds);
}
