#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include "BASE/OVDateFormatter.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Percent.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <cmath>
#include <cstdint>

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
  OVMarketsSymbolQuote& live = editQuote();
  live.askAttr.set(live.ask, 0);
  live.bidAttr.set(live.bid, 0);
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

void OVMarketsSymbolModel::syncAsk(const OVLatestMarketModel& quote) {
  OVQuoteTickOutcome* outcome = quote.tickOutcome();
  if (!outcome) return merge(quote.a, quote.askPrice(), quote.b, quote.bidPrice(), tradeOpen);
  if (outcome->made()) {
    // Held what the first model merged from: ends as it did.
    if (followFirstMerge(outcome)) return;
    merge(quote.a, quote.askPrice(), quote.b, quote.bidPrice(), tradeOpen);
    // Ended as the first did, so the two share from now on.
    if (outcome->toRises(askRiseType, bidRiseType) && quote_->sameAs(*outcome->to()))
      quote_.reset(outcome->to());
    return;
  }
  // The first to merge the tick: a block others hold stays as it was, for them to find.
  OVMarketsSymbolQuote* from = quote_.shared() ? quote_.get() : nullptr;
  const int64_t fromAsk = askRiseType, fromBid = bidRiseType;
  merge(quote.a, quote.askPrice(), quote.b, quote.bidPrice(), tradeOpen);
  outcome->record(from, fromAsk, fromBid, quote_.get(), askRiseType, bidRiseType);
}

// Inline: every holder of a ticked symbol stores both prices; only the text path is a call.
inline void OVMarketsSymbolModel::store(OVQuotePriceText& field, ComparedPrice& cache, std::string_view text,
                                 const OVQuotePrice& price) {
  if (price.kept() && !text.empty()) return field.setSource(price);
  storeText(field, cache, text, price.value());
}

void OVMarketsSymbolModel::merge(std::string_view newAsk, const OVQuotePrice& askNow, std::string_view newBid,
                                 const OVQuotePrice& bidNow, bool open) {
  // The tick's prices stay where they are while a shared block is copied.
  OVMarketsSymbolQuote& q = editQuote();
  // Only the bid moves the day's range, and only a bid that is a number: an empty one would
  // otherwise compare as 0 and become the day's low.
  if (bidNow.isNumber()) {
    if (q.u_max.empty() || order(comparedValue(q.maxValue, q.u_max), bidNow.value()) < 0)
      store(q.u_max, q.maxValue, newBid, bidNow);
    if (q.u_min.empty() || order(comparedValue(q.minValue, q.u_min), bidNow.value()) > 0)
      store(q.u_min, q.minValue, newBid, bidNow);
  }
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
