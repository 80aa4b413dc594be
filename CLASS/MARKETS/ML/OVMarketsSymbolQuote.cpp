#include "MARKETS/ML/OVMarketsSymbolQuote.h"

#include "MARKETS/ML/OVQuoteTickOutcome.h"

#include <cstddef>
#include <vector>

namespace {

// Both a tick's price of the same text and value, or both the same text.
bool sameGivenPrice(const OVQuotePriceText& a, const OVQuotePriceText& b) {
  const OVQuotePrice* x = a.source();
  const OVQuotePrice* y = b.source();
  if (x && y)
    return x->kept() && y->kept() && x->sameText(*y) && x->isNumber() == y->isNumber() &&
           foundation::Decimal::compare(x->value(), y->value()) == 0 && x->value().isNaN() == y->value().isNaN();
  return !x && !y && a.text() == b.text();
}

// Set once this thread's list is gone: models held by statics end after it, at exit, and then
// free their blocks directly.
thread_local bool endedGone = false;

struct EndedBlocks {
  static constexpr std::size_t kKept = 32;
  std::vector<OVMarketsSymbolQuote*> list;
  ~EndedBlocks() {
    for (OVMarketsSymbolQuote* quote : list) delete quote;
    endedGone = true;
  }
};
thread_local EndedBlocks ended;

bool sameGivenStyled(const OVLazyQuotationText& a, const OVLazyQuotationText& b) {
  return a.riseType() == b.riseType() && sameGivenPrice(a.price(), b.price());
}

}  // namespace

bool OVMarketsSymbolQuote::sameAs(const OVMarketsSymbolQuote& other) const {
  return sameGivenPrice(ask, other.ask) && sameGivenPrice(bid, other.bid) && sameGivenStyled(askAttr, other.askAttr) &&
         sameGivenStyled(bidAttr, other.bidAttr);
}

// A tick's price is copied without the text it may have printed, a remembered value only when
// there is one: the copy is made on every shared tick.
static void copyQuotePrice(OVQuotePriceText& to, const OVQuotePriceText& from) {
  if (const OVQuotePrice* source = from.source()) to.setSource(*source);
  else to = from;
}
static void copyComparedPrice(OVMarketsSymbolQuote::ComparedPrice& to, const OVMarketsSymbolQuote::ComparedPrice& from) {
  if (from.known) to = from;
  else to.known = false;
}

OVMarketsSymbolQuote* OVMarketsSymbolQuote::copyOf(const OVMarketsSymbolQuote& other) {
  OVMarketsSymbolQuote* quote = nullptr;
  if (endedGone || ended.list.empty()) {
    quote = new OVMarketsSymbolQuote;
  } else {
    quote = ended.list.back();
    ended.list.pop_back();
  }
  quote->askAttr.copyUnbuilt(other.askAttr);
  quote->bidAttr.copyUnbuilt(other.bidAttr);
  copyQuotePrice(quote->ask, other.ask);
  copyQuotePrice(quote->bid, other.bid);
  copyComparedPrice(quote->askValue, other.askValue);
  copyComparedPrice(quote->bidValue, other.bidValue);
  return quote;
}

void OVMarketsSymbolQuote::end(OVMarketsSymbolQuote* quote) {
  if (!endedGone && ended.list.size() < EndedBlocks::kKept) ended.list.push_back(quote);
  else delete quote;
}

void OVQuoteTickOutcome::record(OVMarketsSymbolQuote* from, int64_t fromAskRise, int64_t fromBidRise,
                                OVMarketsSymbolQuote* to, int64_t toAskRise, int64_t toBidRise) {
  OVMarketsSymbolQuoteRef::retain(from);
  OVMarketsSymbolQuoteRef::retain(to);
  clear();
  from_ = from;
  to_ = to;
  fromAskRise_ = fromAskRise;
  fromBidRise_ = fromBidRise;
  toAskRise_ = toAskRise;
  toBidRise_ = toBidRise;
}

void OVQuoteTickOutcome::clear() {
  OVMarketsSymbolQuoteRef::release(std::exchange(from_, nullptr));
  OVMarketsSymbolQuoteRef::release(std::exchange(to_, nullptr));
}
