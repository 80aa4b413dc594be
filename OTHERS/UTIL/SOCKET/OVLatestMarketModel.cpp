#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include "CATEGORY/NSString+Decimal.h"
#include "UTIL/MARKETS/OVMarketsSymbolCodes.h"

namespace {

// A price compares as 0 when its text is no number.
OVQuotePrice comparedPrice(std::string_view text, const foundation::Decimal& value) {
  return OVQuotePrice(text, value.isNaN() ? foundation::Decimal() : value);
}

// mx_decimalOperand(text) for a price: a text without an 'n' holds no "null" that would read as 0,
// so a price of digits skips the search (a library call costing more than the parse).
foundation::Decimal readPriceText(std::string_view text) {
  if (text.empty()) return mx_decimalOperand(text);
  for (const char c : text)
    if (c == 'n') return mx_decimalOperand(text);
  return foundation::Decimal::parse(text);
}

// The price's value, from the digits the body reader read where it did.
foundation::Decimal valueOf(const OVLatestMarketModel::ReadPrice& read, std::string_view text) {
  return read.places >= 0 ? foundation::Decimal::ofDigits(read.digits, read.places) : readPriceText(text);
}

}  // namespace

const foundation::Decimal& OVLatestMarketModel::readAskValue() const { return askValue_.valueOf(a, &mx_decimalOperand); }

const foundation::Decimal& OVLatestMarketModel::readBidValue() const { return bidValue_.valueOf(b, &mx_decimalOperand); }

// Each text is read once; the texts are not kept again for a later compare, as nothing changes them.
void OVLatestMarketModel::readForListeners(const ReadPrices& read) {
  // Parsed where they stay, and copied only after the code is looked up: a value read back at
  // once from the parse's narrower stores waits for them to drain.
  const foundation::Decimal ask = valueOf(read.ask, a);
  const foundation::Decimal bid = valueOf(read.bid, b);
  symbolHash_ = ovmarkets::symbolCodeHash(s);
  symbolCodes_ = &OVMarketsSymbolCodes::current();
  symbolNumber_ = symbolCodes_->find(s, symbolHash_);
  symbolCodesSeen_ = symbolCodes_->size();
  askRead_ = ask;
  bidRead_ = bid;
  // A price compares as 0 when its text is no number.
  askPrice_.assign(a, ask.isNaN() ? foundation::Decimal() : ask);
  bidPrice_.assign(b, bid.isNaN() ? foundation::Decimal() : bid);
  readForListeners_.set();
}

const OVQuotePrice& OVLatestMarketModel::readAskPrice() const { return askPrice_ = comparedPrice(a, readAskValue()); }

const OVQuotePrice& OVLatestMarketModel::readBidPrice() const { return bidPrice_ = comparedPrice(b, readBidValue()); }
