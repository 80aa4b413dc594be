#include "MARKETS/ML/OVLazyQuotationText.h"

#include "Foundation/Assert.h"

void OVLazyQuotationText::set(std::string_view price, int64_t riseType) {
  if (price.empty()) return reset();
  if (has_value() && price_ == price && riseType_ == riseType) return;
  price_.assign(price);
  riseType_ = riseType;
  built_.reset();
  pending_ = true;
}

void OVLazyQuotationText::reset() {
  built_.reset();
  pending_ = false;
  price_.clear();
  riseType_ = 0;
}

const OVQuotationText& OVLazyQuotationText::value() const {
  if (pending_) {
    built_ = OVMarketsUtil::quotationAttributedString(price_, OVMarketsUtil::quotationTextColorWithRise(riseType_));
    pending_ = false;
  }
  OV_ASSERT(built_, "styled price text read while there is none");
  return *built_;
}
