#include "MARKETS/ML/OVLazyQuotationText.h"

#include "Foundation/Assert.h"
#include "Foundation/TextCopy.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

void OVLazyQuotationText::set(std::string_view price, int64_t riseType) {
  if (price.empty()) return reset();
  if (price_ == price && riseType_ == riseType) return;
  foundation::copyText(price_, price);
  riseType_ = riseType;
  built_.reset();
}

void OVLazyQuotationText::reset() {
  built_.reset();
  price_.clear();
  riseType_ = 0;
}

ui::Color OVLazyQuotationText::color() const { return OVMarketsUtil::quotationTextColorWithRise(riseType_); }

const ui::AttributedString& OVLazyQuotationText::value() const {
  OV_ASSERT(has_value(), "styled price text read while there is none");
  const ui::Color now = color();
  if (!built_ || !(builtColor_ == now)) {
    built_ = OVMarketsUtil::quotationAttributedString(price_, now);
    builtColor_ = now;
  }
  return *built_;
}
