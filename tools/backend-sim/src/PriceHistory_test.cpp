// The seeded history and the live ticks are one market: the minutes since the start move as the
// ones before it did, and every period's bars are read off the same minutes.

#include "DemoWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kMinuteMs = 60000, kDayMs = 86400000;

double value(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// A world started at `startMs`, ticked four times a second for `minutes`.
struct TickedWorld {
  std::int64_t nowMs;
  sim::DemoWorld world;
  TickedWorld(std::uint64_t seed, std::int64_t startMs, int minutes)
      : nowMs(startMs), world(seed, [this] { return nowMs; }, 60000) {
    for (int i = 0; i < minutes * 240; ++i) {
      nowMs += 250;
      world.tick();
    }
  }
};

const char* const kShownSymbols[] = {"EURUSD", "XAUUSD", "US30", "BTCUSD"};

// Midday, just after midnight (a day of only a few seeded minutes) and a late evening.
const std::int64_t kStarts[] = {1767009600000, 1766966700000, 1767049200000};

TEST(PriceHistory, TheMinutesSinceTheStartMoveAsTheSeededOnesBeforeIt) {
  for (const std::uint64_t seed : {1u, 7u}) {
    for (const std::int64_t start : kStarts) {
      TickedWorld w(seed, start, 40);
      for (const char* code : kShownSymbols) {
        SCOPED_TRACE(std::string(code) + " seed " + std::to_string(seed) + " start " + std::to_string(start));
        const sim::Symbol* s = w.world.symbol(code);
        ASSERT_TRUE(s);
        const auto bars = w.world.bars(*s, 60, 0, 240);
        double seeded = 0, live = 0;
        for (std::size_t i = 1; i < bars.size(); ++i) {
          double& largest = bars[i].timeMs + kMinuteMs <= start ? seeded : live;
          largest = std::max(largest, std::abs(value(bars[i].close) - value(bars[i - 1].close)));
        }
        ASSERT_GT(seeded, 0);
        // The old live walk moved many times what the seeded minutes did, so the chart ended in a cliff.
        EXPECT_LE(live, 3 * seeded) << "largest minute move since the start " << live << ", before it " << seeded;
        EXPECT_GE(live, seeded / 3) << "largest minute move since the start " << live << ", before it " << seeded;
        // The last seeded close leads into the first live minute within a few spreads.
        const auto over = std::find_if(bars.begin(), bars.end(), [&](const sim::Bar& b) { return b.timeMs + kMinuteMs > start; });
        ASSERT_NE(over, bars.begin());
        const double spread = static_cast<double>(s->spread) / std::pow(10.0, s->digits);
        EXPECT_LE(std::abs(value(over->close) - value(std::prev(over)->close)), 3 * spread);
      }
    }
  }
}

// Each period's bar is its minutes: the same open and close, its high the highest minute's and its
// low the lowest's. A day's range, the one the quotes carry, is therefore what the minute chart
// shows. Weeks and months hold every day's range.
TEST(PriceHistory, EveryPeriodsBarsAreReadOffTheMinutesAndTheDayIsTheMinutesRange) {
  for (const std::int64_t start : kStarts) {
    TickedWorld w(1, start, 30);
    for (const char* code : kShownSymbols) {
      SCOPED_TRACE(std::string(code) + " start " + std::to_string(start));
      const sim::Symbol* s = w.world.symbol(code);
      ASSERT_TRUE(s);
      const std::int64_t dayStart = w.nowMs / kDayMs * kDayMs;
      // Today's minutes and yesterday's, oldest first.
      const auto minutes = w.world.bars(*s, 60, 0, static_cast<int>((w.nowMs - dayStart) / kMinuteMs) + 1 + 1440);
      auto check = [&](const sim::Bar& bar, std::int64_t periodMs) {
        SCOPED_TRACE(std::to_string(periodMs / 1000) + " s bar at " + std::to_string(bar.timeMs));
        std::vector<const sim::Bar*> inside;
        for (const auto& m : minutes)
          if (m.timeMs >= bar.timeMs && m.timeMs < bar.timeMs + periodMs) inside.push_back(&m);
        ASSERT_FALSE(inside.empty());
        double high = value(inside.front()->high), low = value(inside.front()->low);
        for (const auto* m : inside) {
          high = std::max(high, value(m->high));
          low = std::min(low, value(m->low));
        }
        EXPECT_EQ(bar.open, inside.front()->open);
        EXPECT_EQ(bar.close, inside.back()->close);
        EXPECT_EQ(value(bar.high), high);
        EXPECT_EQ(value(bar.low), low);
      };
      for (const std::int64_t period : {300, 900, 1800, 3600, 14400})
        for (const auto& bar : w.world.bars(*s, period, 0, 6)) check(bar, period * 1000);
      for (const auto& day : w.world.bars(*s, 86400, 0, 2)) check(day, kDayMs);
      const sim::Bar today = w.world.today(*s);
      EXPECT_EQ(today.timeMs, dayStart);
      EXPECT_EQ(today.close, w.world.quoteOf(*s, 0).bid);

      for (const std::int64_t period : {604800, 2592000}) {
        const sim::Bar longer = w.world.bars(*s, period, 0, 1).back();
        for (const auto& day : w.world.bars(*s, 86400, 0, 40)) {
          if (day.timeMs < longer.timeMs) continue;
          EXPECT_GE(value(longer.high), value(day.high)) << period << " s bar, day " << day.timeMs;
          EXPECT_LE(value(longer.low), value(day.low)) << period << " s bar, day " << day.timeMs;
        }
      }
    }
  }
}

// Two symbols' curves are shapes of their own, not one curve rescaled: the bends of the last
// day's 15-minute closes, correlated pair by pair, at three times of day.
TEST(PriceHistory, EachSymbolDrawsADayOfItsOwnShape) {
  // What is left of a curve once its straight trend is taken away: its shape.
  auto bends = [](std::vector<double> v) {
    const double n = static_cast<double>(v.size()), mx = (n - 1) / 2;
    double my = 0, sxy = 0, sxx = 0;
    for (double y : v) my += y / n;
    for (size_t i = 0; i < v.size(); ++i) {
      sxy += (double(i) - mx) * (v[i] - my);
      sxx += (double(i) - mx) * (double(i) - mx);
    }
    for (size_t i = 0; i < v.size(); ++i) v[i] -= my + sxy / sxx * (double(i) - mx);
    return v;
  };
  auto correlation = [&](const std::vector<double>& ra, const std::vector<double>& rb) {
    const std::vector<double> a = bends(ra), b = bends(rb);
    const size_t n = std::min(a.size(), b.size());
    double ma = 0, mb = 0;
    for (size_t i = 0; i < n; ++i) ma += a[i] / n, mb += b[i] / n;
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
      ab += (a[i] - ma) * (b[i] - mb);
      aa += (a[i] - ma) * (a[i] - ma);
      bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
  };
  const char* const codes[] = {"EURUSD", "XAUUSD", "US30", "JP225", "BTCUSD", "AAPL", "TSLA"};
  for (const std::int64_t start : kStarts) {
    TickedWorld w(1, start, 1);
    auto closes = [&](const char* code) {
      std::vector<double> out;
      if (const sim::Symbol* s = w.world.symbol(code))
        for (const auto& bar : w.world.bars(*s, 900, 0, 96)) out.push_back(value(bar.close));
      return out;
    };
    for (const char* a : codes)
      for (const char* b : codes) {
        if (std::string(a) >= b) continue;
        SCOPED_TRACE(std::string(a) + " against " + b + " at " + std::to_string(start));
        const auto ca = closes(a), cb = closes(b);
        ASSERT_EQ(ca.size(), 96u);
        ASSERT_EQ(cb.size(), 96u);
        EXPECT_LT(std::abs(correlation(ca, cb)), 0.95);
      }
  }
}

}  // namespace
