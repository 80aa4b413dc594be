#pragma once
// What the demo world's prices did: before the world started, one seeded path that ends at each
// symbol's opening bid; since then, the ticks the world sent, kept as minute records. Bars of every
// period and a day's open, high and low are read off both, so a day's range is the range of its
// minute bars, a bar once served keeps its prices, and the live walk goes on along the same path
// the seeded minutes follow. Owned by DemoWorld; its I/O thread only.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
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
  // Where the seeded path goes on after the start; the live bid is this plus a small walk
  // (`liveJitter` at most), so the minutes of the ticks read as the same market as the seeded ones.
  std::int64_t liveLevel(const Symbol& s, std::int64_t at) const;
  static std::int64_t liveJitter(const Symbol& s);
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
  // The seeded path at moment `at` (at most the start), in price units.
  std::int64_t level(const Symbol& s, std::int64_t at) const;
  // The path's slow part (waves of hours and days) and its quick part (minutes), before the start's
  // values are taken off.
  double waves(const Symbol& s, std::int64_t at) const;
  double ripple(const Symbol& s, std::int64_t at) const;
  // The seeded bar over [t, endMs) of a bar of `periodMs` beginning at t.
  Units seededBar(const Symbol& s, std::int64_t periodMs, std::int64_t t, std::int64_t endMs) const;
  // The seeded minute over [t, endMs) that opens at `open` (the path at t).
  Units seededMinute(const Symbol& s, std::int64_t t, std::int64_t endMs, std::int64_t open) const;
  // The bid at moment `at` since the start: the last tick before it, else the opening bid.
  std::int64_t priceAt(const Symbol& s, std::int64_t at) const;
  // The range of the minute records in [fromMs, toMs); false when there are none.
  bool recordedRange(const Symbol& s, std::int64_t fromMs, std::int64_t toMs, std::int64_t& high, std::int64_t& low) const;
  std::int64_t startBid(const Symbol& s) const;

  std::uint64_t seed_;
  std::int64_t startMs_;
  std::map<std::string, std::int64_t> startBids_;
  std::map<std::string, double> startPaths_;  // waves and ripple at the start
  std::map<std::string, std::array<double, 3>> phases_;  // each symbol's three wave phases
  // The phases of the symbol at `index` in the world's list.
  static std::array<double, 3> spreadPhases(std::size_t index);
  std::map<std::string, std::vector<Minute>> minutes_;  // oldest first
  // The seeded part of the bar over the start, per symbol and period (asked for on every quote).
  mutable std::map<std::pair<std::string, std::int64_t>, Units> overStart_;
  // Seeded bars of a day or longer, by symbol, period and start, as read once.
  mutable std::map<std::tuple<std::string, std::int64_t, std::int64_t>, Units> longBars_;
};

}  // namespace sim
