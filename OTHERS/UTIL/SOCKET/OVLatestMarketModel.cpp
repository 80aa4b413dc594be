#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include "CATEGORY/NSString+Decimal.h"

namespace {

// A price compares as 0 when its text is no number.
OVQuotePrice comparedPrice(std::string_view text, const foundation::Decimal& value) {
  return OVQuotePrice(text, value.isNaN() ? foundation::Decimal() : value);
}

}  // namespace

const foundation::Decimal& OVLatestMarketModel::askValue() const { return askValue_.valueOf(a, &mx_decimalOperand); }

const foundation::Decimal& OVLatestMarketModel::bidValue() const { return bidValue_.valueOf(b, &mx_decimalOperand); }

void OVLatestMarketModel::readForListeners() {
  readAskPrice();
  readBidPrice();
  symbolHash_ = ovmarkets::symbolCodeHash(s);
  readForListeners_.set();
}

const OVQuotePrice& OVLatestMarketModel::readAskPrice() const { return askPrice_ = comparedPrice(a, askValue()); }

const OVQuotePrice& OVLatestMarketModel::readBidPrice() const { return bidPrice_ = comparedPrice(b, bidValue()); }
