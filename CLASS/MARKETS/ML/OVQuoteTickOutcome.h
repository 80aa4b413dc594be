#pragma once
// The first merge of one delivered quote tick into a symbol model, kept with the tick so that
// every later model of the symbol that held the very quote block it merged from takes the block
// it made, without merging again. Holds both blocks until the tick is gone. A copy of a tick
// starts without one (its fields may then change); main thread, like the models.

#include <cstdint>

struct OVMarketsSymbolQuote;

class OVQuoteTickOutcome {
 public:
  OVQuoteTickOutcome() = default;
  OVQuoteTickOutcome(const OVQuoteTickOutcome&) {}
  OVQuoteTickOutcome& operator=(const OVQuoteTickOutcome&) {
    clear();
    return *this;
  }
  ~OVQuoteTickOutcome() { clear(); }

  // Whether a model has merged the tick yet.
  bool made() const { return to_ != nullptr; }
  // The block merged from, when other models could hold it too; null otherwise.
  const OVMarketsSymbolQuote* from() const { return from_; }
  OVMarketsSymbolQuote* to() const { return to_; }
  bool fromRises(int64_t ask, int64_t bid) const { return ask == fromAskRise_ && bid == fromBidRise_; }
  bool toRises(int64_t ask, int64_t bid) const { return ask == toAskRise_ && bid == toBidRise_; }
  int64_t toAskRise() const { return toAskRise_; }
  int64_t toBidRise() const { return toBidRise_; }

  // What the first model merged: `from` (null when only that model held it) and its rise types,
  // then the block it holds now and its rise types.
  void record(OVMarketsSymbolQuote* from, int64_t fromAskRise, int64_t fromBidRise, OVMarketsSymbolQuote* to,
              int64_t toAskRise, int64_t toBidRise);

 private:
  void clear();

  OVMarketsSymbolQuote* from_ = nullptr;
  OVMarketsSymbolQuote* to_ = nullptr;
  int64_t fromAskRise_ = 0, fromBidRise_ = 0, toAskRise_ = 0, toBidRise_ = 0;
};
