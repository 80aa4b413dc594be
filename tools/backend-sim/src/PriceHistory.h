#pragma once
// What the demo world's prices did: before the world started, a seeded swell that ends at each
// symbol's opening bid; since then, the ticks the world sent, kept as minute records. Bars and a
// day's open, high and low are read off both, so a day's range bounds every tick sent since the
// day opened, and a bar once served keeps its prices. Owned by DemoWorld; its I/O thread only.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sim {

struct Symbol;
struct Bar;

class PriceHistory {
 public:
  PriceHistory(std::uint64_t seed, std::int64_t startMs) : seed_(seed), startMs_(startMs) {}
  PriceHistory(const PriceHistory&) = delete;
  PriceHistory& operator=(const PriceHistory&) = delete;

  // Notes each symbol's bid at the start; the history before it ends there.
  void begin(const std::vector<Symbol>& symbols);
  // Where the seeded swell of minute bars goes on after the start: the live walk keeps near it, so
  // the bars of the ticks read as the same market as the seeded ones.
  std::int64_t liveLevel(const Symbol& s, std::int64_t at) const;
  // A tick moved the symbol's bid from `before` to its bid now.
  void record(const Symbol& s, std::int64_t timeMs, std::int64_t before);

  // Bars of `periodSeconds` ending before `beforeMs` (before now when 0), oldest first.
  std::vector<Bar> bars(const Symbol& s, std::int64_t periodSeconds, std::int64_t beforeMs, int count,
                        std::int64_t nowMs) const;

 private:
  struct Minute {
    std::int64_t timeMs, high, low, close;
  };
  struct Units {
    std::int64_t open, high, low, close, volume;
  };
  Units barAt(const Symbol& s, std::int64_t periodMs, std::int64_t t, std::int64_t nowMs) const;
  // The seeded swell of bars of `periodMs`, in price units at moment `at` (before the start).
  std::int64_t level(const Symbol& s, std::int64_t periodMs, std::int64_t at) const;
  std::int64_t swellLevel(const Symbol& s, std::int64_t periodMs, std::int64_t at) const;
  Units seededBar(const Symbol& s, std::int64_t periodMs, std::int64_t t, std::int64_t endMs) const;
  // The bid at moment `at` since the start: the last tick before it, else the opening bid.
  std::int64_t priceAt(const Symbol& s, std::int64_t at) const;
  // The range of the minute records in [fromMs, toMs); false when there are none.
  bool recordedRange(const Symbol& s, std::int64_t fromMs, std::int64_t toMs, std::int64_t& high, std::int64_t& low) const;
  // The seeded minutes of the start's day before the start: their high and low.
  std::pair<std::int64_t, std::int64_t> startDayMinutes(const Symbol& s) const;
  std::int64_t startBid(const Symbol& s) const;

  std::uint64_t seed_;
  std::int64_t startMs_;
  std::map<std::string, std::int64_t> startBids_;
  std::map<std::string, std::vector<Minute>> minutes_;  // oldest first
  mutable std::map<std::string, std::pair<std::int64_t, std::int64_t>> startDayMinutes_;
};

}  // namespace sim
