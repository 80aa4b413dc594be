#pragma once
// A quote price's styled text, built when first read: a tick only records the price and its rise
// type, and the runs are made for the row that draws it (most models tick many times between
// two draws). Reads like the optional styled text it stands for. A value; main thread, since
// the colour comes from the theme and the quote display settings when the text is built.

#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class OVLazyQuotationText {
 public:
  OVLazyQuotationText() = default;
  // A ready text, or none.
  OVLazyQuotationText(std::optional<OVQuotationText> text) : built_(std::move(text)) {}  // NOLINT: reads as an optional

  // The price styled in the colour of `riseType`; none for an empty price. The same price and
  // rise type again keep the text already built.
  void set(std::string_view price, int64_t riseType);
  void reset();

  bool has_value() const { return pending_ || built_.has_value(); }
  explicit operator bool() const { return has_value(); }
  // Only when has_value().
  const OVQuotationText& value() const;
  const OVQuotationText& operator*() const { return value(); }
  const OVQuotationText* operator->() const { return &value(); }

 private:
  mutable std::optional<OVQuotationText> built_;
  mutable bool pending_ = false;  // price_ and riseType_ are set and built_ not made from them yet
  std::string price_;
  int64_t riseType_ = 0;
};
