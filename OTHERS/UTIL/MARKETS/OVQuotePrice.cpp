#include "UTIL/MARKETS/OVQuotePrice.h"

#include <atomic>

OVQuotePrice::OVQuotePrice(std::string_view text, const foundation::Decimal& value)
    : value_(value),
      number_(!value.isZero() || !foundation::Decimal::parse(text).isNaN()),
      kept_(text.size() <= kCapacity) {
  if (!kept_) return;
  shown_[0] = static_cast<char>(text.size());
  std::memcpy(shown_ + 1, text.data(), text.size());
}

// Serials are counted per thread, under a prefix each thread takes once: the feed's thread
// issues them tick by tick without a locked instruction.
OVQuotePrice OVQuotePrice::issued(std::string_view text, const foundation::Decimal& value) {
  static std::atomic<uint64_t> lastThread{0};
  // Constant-initialised, so that reading it needs no first-use guard.
  constinit thread_local uint64_t last = 0;
  if (last == 0) last = (lastThread.fetch_add(1, std::memory_order_relaxed) + 1) << 40;
  OVQuotePrice price(text, value);
  price.serial_ = ++last;
  return price;
}
