#include "UTIL/MARKETS/OVQuotePrice.h"

OVQuotePrice::OVQuotePrice(std::string_view text, const foundation::Decimal& value)
    : value_(value),
      number_(!value.isZero() || !foundation::Decimal::parse(text).isNaN()),
      kept_(text.size() <= kCapacity) {
  if (!kept_) return;
  shown_[0] = static_cast<char>(text.size());
  std::memcpy(shown_ + 1, text.data(), text.size());
}

void OVQuotePrice::assign(std::string_view text, const foundation::Decimal& value) {
  value_ = value;
  number_ = !value.isZero() || !foundation::Decimal::parse(text).isNaN();
  kept_ = text.size() <= kCapacity;
  std::memset(shown_, 0, sizeof shown_);
  if (!kept_) return;
  shown_[0] = static_cast<char>(text.size());
  std::memcpy(shown_ + 1, text.data(), text.size());
}
