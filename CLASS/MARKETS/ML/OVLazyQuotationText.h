#pragma once
// A quote price's styled text, built when first read: a tick only records the price and its rise
// type, and the text is made for the row that draws it (most models tick many times between two
// draws). A read under other display settings or another rise and fall scheme builds it again in
// the colour they give now, so a settings change never leaves a stale colour behind. Reads like
// the optional styled text it stands for. A value; main thread (the colour comes from the theme
// and the quote display settings).

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/AttributedString.h"
#include "UTIL/MARKETS/OVQuotePrice.h"

#include <cstdint>
#include <optional>

class OVLazyQuotationText {
 public:
  OVLazyQuotationText() = default;

  // The price styled in the colour of `riseType`; none for an empty price.
  [[gnu::always_inline]] void set(const OVQuotePriceText& price, int64_t riseType) {
    // Most ticks of a row's side move its price; the rest change nothing. A tick over a tick
    // is taken here, without comparing the two again.
    const OVQuotePrice* next = price.source();
    const OVQuotePrice* shown = price_.source();
    if (!next || !shown) return update(price, riseType);
    if (riseType == riseType_ && next->sameText(*shown)) return;
    price_.setSource(*next);
    riseType_ = riseType;
    if (built_ && !builtStale_) dropBuilt();
  }
  void reset();

  bool has_value() const { return !price_.empty(); }
  explicit operator bool() const { return has_value(); }
  // Only when has_value().
  const ui::AttributedString& value() const;
  const ui::AttributedString& operator*() const { return value(); }
  const ui::AttributedString* operator->() const { return &value(); }
  // The colour the text is (or will be) drawn in under the current settings.
  ui::Color color() const;
  // Becomes what `other` styles, without its built text (made again when first read).
  void copyUnbuilt(const OVLazyQuotationText& other) {
    if (const OVQuotePrice* source = other.price_.source()) price_.setSource(*source);
    else price_ = other.price_;
    riseType_ = other.riseType_;
    builtStale_ = true;
  }
  // What it styles, and in which rise type's colour.
  const OVQuotePriceText& price() const { return price_; }
  int64_t riseType() const { return riseType_; }

 private:
  void update(const OVQuotePriceText& price, int64_t riseType);
  // Out of line, so that a tick over a tick stays a few instructions where it is merged.
  void dropBuilt();

  // A stale text is never read: it keeps its storage for the next price of the same shape.
  mutable std::optional<ui::AttributedString> built_;
  mutable bool builtStale_ = false;
  mutable ui::Color builtColor_;
  OVQuotePriceText price_;
  int64_t riseType_ = 0;
};
