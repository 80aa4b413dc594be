#pragma once
// A symbol model's day high and low: the model's own, never in the quote block screens share,
// since screens opened at different times read different ranges while every tick's prices are the
// same for all of them. Each end keeps the value it is compared as beside its text, so a tick that
// leaves the range as it is reads no text, and the values lie together, where the model keeps the
// block and the rise types a tick reads too. Main thread, like the models.

#include "Foundation/Decimal.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/MARKETS/OVQuotePrice.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

struct OVMarketsDayRange {
  enum End { kHigh = 0, kLow = 1 };
  // An end as a tick compares with it. `plain`: a number neither negative nor of more than 64
  // bits of mantissa, which the mantissa and exponent alone order; any other compares `value`.
  struct Bound {
    uint64_t mantissa = 0;
    int16_t exponent = 0;
    bool known = false;  // the end has a price at all
    bool plain = false;
  };

  // First: the model keeps its quote block and rise types right before, so a tick reads one line.
  Bound bound[2];
  OVQuotePriceText text[2];
  // What a tick's bid is compared with: a text's value read when it is set, a tick's price its own.
  foundation::Decimal value[2];

  // A bid within both ends, told from mantissas alone (both ends and the bid plain, at one
  // exponent): a tick with it leaves the range as it is. False where that takes more than this.
  bool holds(const foundation::Decimal& bid) const {
    const Bound& high = bound[kHigh];
    const Bound& low = bound[kLow];
    if (!high.known || !low.known || !high.plain || !low.plain || high.exponent != bid.exponent() ||
        low.exponent != bid.exponent() || bid.isNaN() || bid.isNegative() || (bid.mantissa() >> 64) != 0)
      return false;
    const auto m = static_cast<uint64_t>(bid.mantissa());
    return low.mantissa <= m && m <= high.mantissa;
  }

  void set(End end, const OVQuotePriceText& price) {
    text[end] = price;
    const OVQuotePrice* source = text[end].source();
    keep(end, source ? source->value() : OVMarketsUtil::compareValue(text[end].text()), !text[end].empty());
  }
  // A tick's price, kept unprinted.
  void setSource(End end, const OVQuotePrice& price) {
    text[end].setSource(price);
    keep(end, price.value(), true);
  }
  // A text with the value it was read as (a tick's price too long to keep).
  void setText(End end, std::string_view shown, const foundation::Decimal& read) {
    text[end] = shown;
    keep(end, read, !shown.empty());
  }

 private:
  void keep(End end, const foundation::Decimal& read, bool known) {
    value[end] = read;
    Bound& b = bound[end];
    b.known = known;
    b.plain = !read.isNaN() && !read.isNegative() && (read.mantissa() >> 64) == 0;
    b.mantissa = static_cast<uint64_t>(read.mantissa());
    b.exponent = static_cast<int16_t>(read.exponent());
  }
};

// One end of the range as the model's member: maps, copies and archives as its text.
template <OVMarketsDayRange::End End>
class OVMarketsDayRangePrice {
 public:
  explicit OVMarketsDayRangePrice(OVMarketsDayRange* range) : range_(range) {}
  // A field is its model's: a copy would read another model's range.
  OVMarketsDayRangePrice(const OVMarketsDayRangePrice&) = delete;
  OVMarketsDayRangePrice& operator=(const OVMarketsDayRangePrice& other) { return *this = other.get(); }

  const OVQuotePriceText& get() const { return range_->text[End]; }
  operator const OVQuotePriceText&() const { return get(); }
  const std::string& text() const { return get().text(); }
  bool empty() const { return !range_->bound[End].known; }
  const OVQuotePrice* source() const { return get().source(); }

  OVMarketsDayRangePrice& operator=(const OVQuotePriceText& price) {
    OVQuotePriceText copy = price;  // `price` may be this field's own
    range_->set(End, copy);
    return *this;
  }
  OVMarketsDayRangePrice& operator=(std::string text) { return *this = OVQuotePriceText(std::move(text)); }
  OVMarketsDayRangePrice& operator=(std::string_view text) { return *this = OVQuotePriceText(text); }
  OVMarketsDayRangePrice& operator=(const char* text) { return *this = OVQuotePriceText(text); }

  friend bool operator==(const OVMarketsDayRangePrice& a, std::string_view b) { return a.get() == b; }

 private:
  OVMarketsDayRange* range_;
};
