#pragma once
// The live prices of a symbol model (both prices, their styled texts) in a block that models in
// the same state share. Ten screens showing one symbol each hold a model of it; the first to merge
// a tick makes the next block and the others take that block (OVQuoteTickOutcome), so a tick is
// merged once, not once per screen. The day's high and low are not in the block: each model keeps
// its own (OVMarketsDayRange), so screens that read different ranges still share the tick.
// The model's fields read the block it holds; changing one first gives the model a block of its
// own, so a price set by hand on one screen never shows on another. Counted without atomic
// operations: symbol models live on the main thread.

#include "Foundation/Decimal.h"
#include "MARKETS/ML/OVLazyQuotationText.h"
#include "MARKETS/ML/OVMarketsDayRangePrice.h"
#include "UTIL/MARKETS/OVQuotePrice.h"

#include <string>
#include <string_view>
#include <utility>

// copyOf copies each field: a field added here goes there too.
struct OVMarketsSymbolQuote {
  // The value of a price set as text, read again only once its text changed; a tick's price
  // carries its own.
  struct ComparedPrice {
    std::string text;
    foundation::Decimal value;
    bool known = false;
  };

  OVLazyQuotationText askAttr;
  OVLazyQuotationText bidAttr;
  OVQuotePriceText ask;
  OVQuotePriceText bid;
  ComparedPrice askValue, bidValue;
  // Its holders; a copy of a block is held by nobody yet.
  struct Holders {
    int count = 0;
    Holders() = default;
    Holders(const Holders&) {}
    Holders& operator=(const Holders&) { return *this; }
  } refs;

  // The same prices and styled texts, each given the same way (a tick's price or a text):
  // a merge of the same tick then ends the same for both.
  bool sameAs(const OVMarketsSymbolQuote& other) const;

  // A new block holding what `other` holds, and the end of one nobody holds. Every shared tick
  // makes one block and ends the one before, so ended blocks are kept for the next copy (a few,
  // per thread) rather than freed and allocated again.
  static OVMarketsSymbolQuote* copyOf(const OVMarketsSymbolQuote& other);
  static void end(OVMarketsSymbolQuote* quote);
};

// A counted hold on a block.
class OVMarketsSymbolQuoteRef {
 public:
  OVMarketsSymbolQuoteRef() = default;
  explicit OVMarketsSymbolQuoteRef(OVMarketsSymbolQuote* quote) : quote_(quote) { retain(); }
  OVMarketsSymbolQuoteRef(const OVMarketsSymbolQuoteRef& other) : quote_(other.quote_) { retain(); }
  OVMarketsSymbolQuoteRef(OVMarketsSymbolQuoteRef&& other) noexcept : quote_(std::exchange(other.quote_, nullptr)) {}
  OVMarketsSymbolQuoteRef& operator=(OVMarketsSymbolQuoteRef other) noexcept {
    std::swap(quote_, other.quote_);
    return *this;
  }
  ~OVMarketsSymbolQuoteRef() { release(quote_); }

  OVMarketsSymbolQuote* get() const { return quote_; }
  // Holds `quote` instead; held first, so the block held now may be the same one.
  void reset(OVMarketsSymbolQuote* quote) {
    retain(quote);
    release(std::exchange(quote_, quote));
  }
  OVMarketsSymbolQuote& operator*() const { return *quote_; }
  OVMarketsSymbolQuote* operator->() const { return quote_; }
  // Someone else holds the block too.
  bool shared() const { return quote_->refs.count > 1; }

  static void retain(OVMarketsSymbolQuote* quote) {
    if (quote) ++quote->refs.count;
  }
  static void release(OVMarketsSymbolQuote* quote) {
    if (quote && --quote->refs.count == 0) OVMarketsSymbolQuote::end(quote);
  }

 private:
  void retain() { retain(quote_); }

  OVMarketsSymbolQuote* quote_ = nullptr;
};

class OVMarketsSymbolQuoteFields;

// A price field of the block, as the model's member: reads what the block holds; a change goes
// to the model's own block. Maps, copies and archives as its text, like the price it stands for.
template <OVQuotePriceText OVMarketsSymbolQuote::*Member>
class OVMarketsQuotePriceField {
 public:
  explicit OVMarketsQuotePriceField(OVMarketsSymbolQuoteFields* owner) : owner_(owner) {}
  // A field is its model's: a copy would read another model's block.
  OVMarketsQuotePriceField(const OVMarketsQuotePriceField&) = delete;
  OVMarketsQuotePriceField& operator=(const OVMarketsQuotePriceField& other) { return *this = other.get(); }

  const OVQuotePriceText& get() const;
  operator const OVQuotePriceText&() const { return get(); }
  const std::string& text() const { return get().text(); }
  bool empty() const { return get().empty(); }
  const OVQuotePrice* source() const { return get().source(); }

  OVMarketsQuotePriceField& operator=(const OVQuotePriceText& price);
  OVMarketsQuotePriceField& operator=(std::string text) { return *this = OVQuotePriceText(std::move(text)); }
  OVMarketsQuotePriceField& operator=(std::string_view text) { return *this = OVQuotePriceText(text); }
  OVMarketsQuotePriceField& operator=(const char* text) { return *this = OVQuotePriceText(text); }
  void setSource(const OVQuotePrice& price);

  friend bool operator==(const OVMarketsQuotePriceField& a, std::string_view b) { return a.get() == b; }

 private:
  OVMarketsSymbolQuoteFields* owner_;
};

// A styled price text of the block, as the model's member; reads like the styled text.
template <OVLazyQuotationText OVMarketsSymbolQuote::*Member>
class OVMarketsQuoteStyledField {
 public:
  explicit OVMarketsQuoteStyledField(OVMarketsSymbolQuoteFields* owner) : owner_(owner) {}
  OVMarketsQuoteStyledField(const OVMarketsQuoteStyledField&) = delete;
  OVMarketsQuoteStyledField& operator=(const OVMarketsQuoteStyledField& other) { return *this = other.get(); }

  const OVLazyQuotationText& get() const;
  operator const OVLazyQuotationText&() const { return get(); }
  bool has_value() const { return get().has_value(); }
  explicit operator bool() const { return has_value(); }
  const ui::AttributedString& value() const { return get().value(); }
  const ui::AttributedString& operator*() const { return get().value(); }
  const ui::AttributedString* operator->() const { return &get().value(); }
  ui::Color color() const { return get().color(); }

  OVMarketsQuoteStyledField& operator=(const OVLazyQuotationText& text);
  void reset();

 private:
  OVMarketsSymbolQuoteFields* owner_;
};

// The live quote fields of a symbol model, over the block it holds, and its own day range. A copy
// holds the same block until either changes a price.
class OVMarketsSymbolQuoteFields {
 public:
  OVMarketsSymbolQuoteFields() : quote_(new OVMarketsSymbolQuote) {}
  OVMarketsSymbolQuoteFields(const OVMarketsSymbolQuoteFields& other)
      : quote_(other.quote_),
        askRiseType(other.askRiseType),
        bidRiseType(other.bidRiseType),
        t(other.t),
        range_(other.range_) {}
  OVMarketsSymbolQuoteFields& operator=(const OVMarketsSymbolQuoteFields& other) {
    quote_ = other.quote_;
    askRiseType = other.askRiseType;
    bidRiseType = other.bidRiseType;
    t = other.t;
    range_ = other.range_;
    return *this;
  }

  OVMarketsQuoteStyledField<&OVMarketsSymbolQuote::askAttr> askAttr{this};
  OVMarketsQuoteStyledField<&OVMarketsSymbolQuote::bidAttr> bidAttr{this};
  OVMarketsQuotePriceField<&OVMarketsSymbolQuote::ask> ask{this};  // buy-side price; empty until known
  OVMarketsQuotePriceField<&OVMarketsSymbolQuote::bid> bid{this};  // sell-side price
  OVMarketsDayRangePrice<OVMarketsDayRange::kHigh> u_max{&range_};  // day high ("h"), raised by live bids
  OVMarketsDayRangePrice<OVMarketsDayRange::kLow> u_min{&range_};   // day low ("l"), lowered by live bids

  const OVMarketsSymbolQuote& quote() const { return *quote_; }
  // The block to change, the model's own: a shared one is copied first.
  OVMarketsSymbolQuote& editQuote() {
    if (quote_.shared()) quote_ = OVMarketsSymbolQuoteRef(OVMarketsSymbolQuote::copyOf(*quote_));
    return *quote_;
  }

  // What every listener of a tick reads and writes, in one cache line with the block and the day
  // range's bounds: ten screens of a symbol touch ten models a tick, and a line each is the cost.
 protected:
  alignas(64) OVMarketsSymbolQuoteRef quote_;

 public:
  int64_t askRiseType = 0;  // 0 no move known, 1 up, 2 down
  int64_t bidRiseType = 0;
  double t = 0;  // time of the last quote, milliseconds since 1970; 0 when none is known

 protected:
  OVMarketsDayRange range_;  // its bounds first
};

template <OVQuotePriceText OVMarketsSymbolQuote::*Member>
const OVQuotePriceText& OVMarketsQuotePriceField<Member>::get() const {
  return owner_->quote().*Member;
}
template <OVQuotePriceText OVMarketsSymbolQuote::*Member>
OVMarketsQuotePriceField<Member>& OVMarketsQuotePriceField<Member>::operator=(const OVQuotePriceText& price) {
  OVQuotePriceText copy = price;  // `price` may be in the block a change replaces
  owner_->editQuote().*Member = std::move(copy);
  return *this;
}
template <OVQuotePriceText OVMarketsSymbolQuote::*Member>
void OVMarketsQuotePriceField<Member>::setSource(const OVQuotePrice& price) {
  const OVQuotePrice copy = price;
  (owner_->editQuote().*Member).setSource(copy);
}

template <OVLazyQuotationText OVMarketsSymbolQuote::*Member>
const OVLazyQuotationText& OVMarketsQuoteStyledField<Member>::get() const {
  return owner_->quote().*Member;
}
template <OVLazyQuotationText OVMarketsSymbolQuote::*Member>
OVMarketsQuoteStyledField<Member>& OVMarketsQuoteStyledField<Member>::operator=(const OVLazyQuotationText& text) {
  OVLazyQuotationText copy = text;
  owner_->editQuote().*Member = std::move(copy);
  return *this;
}
template <OVLazyQuotationText OVMarketsSymbolQuote::*Member>
void OVMarketsQuoteStyledField<Member>::reset() {
  (owner_->editQuote().*Member).reset();
}
