#include "MARKETS/ML/OVLazyQuotationText.h"

#include "Foundation/Assert.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace {

// A tick's price against a tick's compares without printing either.
bool samePrice(const OVQuotePriceText& a, const OVQuotePriceText& b) {
  if (a.source() && b.source()) return a.source()->sameText(*b.source());
  return a == b;
}

}  // namespace

void OVLazyQuotationText::update(const OVQuotePriceText& price, int64_t riseType) {
  if (price.empty()) return reset();
  if (riseType_ == riseType && samePrice(price_, price)) return;
  // A tick's price is copied without the text it may have printed.
  if (const OVQuotePrice* source = price.source()) price_.setSource(*source);
  else price_ = price;
  riseType_ = riseType;
  builtStale_ = true;
}

void OVLazyQuotationText::dropBuilt() { builtStale_ = true; }

void OVLazyQuotationText::reset() {
  built_.reset();
  price_ = std::string();
  riseType_ = 0;
}

ui::Color OVLazyQuotationText::color() const { return OVMarketsUtil::quotationTextColorWithRise(riseType_); }

const ui::AttributedString& OVLazyQuotationText::value() const {
  OV_ASSERT(has_value(), "styled price text read while there is none");
  const ui::Color now = color();
  if (built_ && !builtStale_ && builtColor_ == now) return *built_;
  // A tick's price is read where it lies, not printed into the field first.
  const OVQuotePrice* source = price_.source();
  const std::string_view text = source ? source->text() : std::string_view(price_.text());
  // A tick changes digits and colour: the text of the last price takes them where it can.
  // Every run of a built text is in the colour it was last built or restyled in.
  if (!built_ || !OVMarketsUtil::restyleQuotationText(*built_, builtColor_, text, now))
    built_ = OVMarketsUtil::quotationAttributedString(text, now);
  builtColor_ = now;
  builtStale_ = false;
  return *built_;
}
