#pragma once
// A quote price as a tick hands it to every symbol model of its symbol: the text as received and
// the value the models compare, read once per tick. The text is kept inline, so a model stores the
// price by a plain copy and prints its text only when a screen reads it; a text too long to keep
// (no price is) is not kept, and the model stores it as text. A price read from a tick carries a
// serial of its own, so that two fields holding the same tick's price are known equal without
// comparing them. A value; main thread.

#include "Foundation/Decimal.h"
#include "Foundation/LazyText.h"
#include "Foundation/ShortText.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class OVQuotePrice {
 public:
  static constexpr std::size_t kCapacity = 31;

  OVQuotePrice() = default;
  // `value` is what the models compare `text` as (0 for a text that is no number).
  OVQuotePrice(std::string_view text, const foundation::Decimal& value);
  // The same, given a serial never given before (a tick's price as its listeners read it).
  static OVQuotePrice issued(std::string_view text, const foundation::Decimal& value);

  const foundation::Decimal& value() const { return value_; }
  // The text reads as a number: an empty, "null" or other text does not, whatever its value.
  bool isNumber() const { return number_; }
  // False when the text was too long to keep; text() is then empty.
  bool kept() const { return kept_; }
  // Unique to the price one tick read and to its copies; 0 for a price made otherwise.
  uint64_t serial() const { return serial_; }
  std::string_view text() const { return {shown_ + 1, static_cast<std::size_t>(shown_[0])}; }
  // The whole block, length included, word by word: every holder of a ticked symbol asks it twice.
  bool sameText(const OVQuotePrice& other) const { return foundation::sameChars(shown_, other.shown_, sizeof shown_); }
  // text() == `text`, word by word: every listener of a tick asks it of the tick's prices, and a
  // call of the general compare costs more than the compare itself for a text this short.
  bool hasText(std::string_view text) const {
    return text.size() == static_cast<unsigned char>(shown_[0]) && foundation::sameChars(text.data(), shown_ + 1, text.size());
  }

 private:
  foundation::Decimal value_;
  bool number_ = false;
  bool kept_ = true;
  uint64_t serial_ = 0;  // fits the padding before the aligned text
  // The text's length, then its characters, then zeros, so that two texts compare as one block.
  alignas(16) char shown_[kCapacity + 1] = {};
};

inline std::string quotePriceText(const OVQuotePrice& price) { return std::string(price.text()); }
// A model's price field: a tick's price, printed when read, or a text set by anyone.
using OVQuotePriceText = foundation::LazyText<OVQuotePrice, &quotePriceText>;

// The serial of the tick price a field holds; 0 when it holds a text or a price made otherwise.
inline uint64_t quotePriceSerial(const OVQuotePriceText& field) {
  const OVQuotePrice* price = field.source();
  return price ? price->serial() : 0;
}

// How the first symbol model to merge a tick found its live state and what the merge did, kept
// with the tick so that each later model holding the very same state (the same tick prices, by
// serial, and the same directions) takes the outcome instead of comparing the prices again.
struct OVQuoteTickMerge {
  bool recorded = false;
  // The state merged from: the serials of the fields' prices (0 never matches) and the directions.
  uint64_t ask = 0, bid = 0, max = 0, min = 0;
  int64_t askRise = 0, bidRise = 0;
  // The outcome: whether the tick's bid became the day's high or low, and the new directions.
  bool maxMoved = false, minMoved = false;
  int64_t askRiseAfter = 0, bidRiseAfter = 0;
};
