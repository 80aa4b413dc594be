#pragma once
// A quote price as a tick hands it to every symbol model of its symbol: the text as received and
// the value the models compare, read once per tick. The text is kept inline, so a model stores the
// price by a plain copy and prints its text only when a screen reads it; a text too long to keep
// (no price is) is not kept, and the model stores it as text. A value; main thread.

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
  // Becomes OVQuotePrice(text, value) where it lies: a tick's prices are set once per tick, and a
  // temporary copied over would be read back before its bytes are all written.
  void assign(std::string_view text, const foundation::Decimal& value);

  const foundation::Decimal& value() const { return value_; }
  // The text reads as a number: an empty, "null" or other text does not, whatever its value.
  bool isNumber() const { return number_; }
  // False when the text was too long to keep; text() is then empty.
  bool kept() const { return kept_; }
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
  // The text's length, then its characters, then zeros, so that two texts compare as one block.
  alignas(16) char shown_[kCapacity + 1] = {};
};

inline std::string quotePriceText(const OVQuotePrice& price) { return std::string(price.text()); }
// A model's price field: a tick's price, printed when read, or a text set by anyone.
using OVQuotePriceText = foundation::LazyText<OVQuotePrice, &quotePriceText>;
