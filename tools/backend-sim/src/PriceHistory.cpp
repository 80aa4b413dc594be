#include "PriceHistory.h"

#include "DemoWorld.h"
#include "WorldPeriods.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace sim {

namespace {

constexpr std::int64_t kHistoryHourMs = 3600 * 1000;
constexpr std::int64_t kHistoryMinuteMs = 60 * 1000;

// A small seeded generator for one bar's wicks and volume (SplitMix64).
struct BarRandom {
  using result_type = std::uint64_t;
  std::uint64_t state;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type(0); }
  result_type operator()() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
};

std::int64_t range(const Symbol& s) { return std::max<std::int64_t>(1, s.step * 4); }

}  // namespace

void PriceHistory::begin(const std::vector<Symbol>& symbols) {
  for (const Symbol& s : symbols) startBids_[s.code] = s.bid;
}

std::int64_t PriceHistory::startBid(const Symbol& s) const {
  const auto it = startBids_.find(s.code);
  return it == startBids_.end() ? s.bid : it->second;
}

void PriceHistory::record(const Symbol& s, std::int64_t timeMs, std::int64_t before) {
  std::vector<Minute>& minutes = minutes_[s.code];
  const std::int64_t minute = timeMs / kHistoryMinuteMs * kHistoryMinuteMs;
  if (minutes.empty() || minutes.back().timeMs != minute)
    minutes.push_back({minute, std::max(before, s.bid), std::min(before, s.bid), s.bid});
  Minute& m = minutes.back();
  m.high = std::max(m.high, s.bid);
  m.low = std::min(m.low, s.bid);
  m.close = s.bid;
}

std::int64_t PriceHistory::level(const Symbol& s, std::int64_t periodMs, std::int64_t at) const {
  return swellLevel(s, periodMs, std::min(at, startMs_));
}

std::int64_t PriceHistory::liveLevel(const Symbol& s, std::int64_t at) const { return swellLevel(s, kHistoryMinuteMs, at); }

std::int64_t PriceHistory::swellLevel(const Symbol& s, std::int64_t periodMs, std::int64_t at) const {
  // A slow swell: three waves of the bar's time, phased by the symbol. Bars shorter than an hour
  // follow the hourly swell, so a day of minute points is one walk rather than the day's waves
  // packed into minutes. It ends at the opening bid when the world starts.
  const std::size_t symHash = std::hash<std::string>{}(s.code);
  const double phase = static_cast<double>(symHash % 6283) / 1000.0;
  const std::int64_t waveMs = std::max(periodMs, kHistoryHourMs);
  auto swell = [&](std::int64_t when) {
    const double x = static_cast<double>(when) / static_cast<double>(waveMs);
    return static_cast<double>(range(s)) * 4.0 *
           (std::sin(x / 37.0 + phase) + 0.5 * std::sin(x / 11.0 + 2 * phase) + 0.25 * std::sin(x / 4.0 + 3 * phase));
  };
  return std::max<std::int64_t>(range(s) * 3, startBid(s) + std::llround(swell(at) - swell(startMs_)));
}

PriceHistory::Units PriceHistory::seededBar(const Symbol& s, std::int64_t periodMs, std::int64_t t, std::int64_t endMs) const {
  const std::size_t symHash = std::hash<std::string>{}(s.code);
  BarRandom g{seed_ ^ symHash ^ static_cast<std::uint64_t>(t) * 0x9e3779b97f4a7c15ULL ^ static_cast<std::uint64_t>(periodMs)};
  // Wicks shrink with the bar, as a minute moves less than an hour.
  const double share = std::sqrt(std::min(1.0, static_cast<double>(periodMs) / static_cast<double>(kHistoryHourMs)));
  std::uniform_int_distribution<std::int64_t> wick(0, std::max<std::int64_t>(1, std::llround(static_cast<double>(range(s)) * share)));
  const std::int64_t open = level(s, periodMs, t), close = level(s, periodMs, endMs);
  const std::int64_t high = std::max(open, close) + wick(g);
  const std::int64_t low = std::max<std::int64_t>(1, std::min(open, close) - wick(g));
  return {open, high, low, close, 100 + static_cast<std::int64_t>(g() % 900)};
}

std::int64_t PriceHistory::priceAt(const Symbol& s, std::int64_t at) const {
  const auto it = minutes_.find(s.code);
  if (it == minutes_.end()) return startBid(s);
  const std::vector<Minute>& minutes = it->second;
  // The last minute record begun before `at` (a bar boundary is a whole minute).
  auto after = std::lower_bound(minutes.begin(), minutes.end(), at,
                                [](const Minute& m, std::int64_t when) { return m.timeMs < when; });
  return after == minutes.begin() ? startBid(s) : std::prev(after)->close;
}

bool PriceHistory::recordedRange(const Symbol& s, std::int64_t fromMs, std::int64_t toMs, std::int64_t& high,
                                 std::int64_t& low) const {
  const auto it = minutes_.find(s.code);
  if (it == minutes_.end()) return false;
  const std::vector<Minute>& minutes = it->second;
  auto m = std::lower_bound(minutes.begin(), minutes.end(), fromMs,
                            [](const Minute& x, std::int64_t when) { return x.timeMs < when; });
  bool any = false;
  for (; m != minutes.end() && m->timeMs < toMs; ++m) {
    high = any ? std::max(high, m->high) : m->high;
    low = any ? std::min(low, m->low) : m->low;
    any = true;
  }
  return any;
}

std::pair<std::int64_t, std::int64_t> PriceHistory::startDayMinutes(const Symbol& s) const {
  const auto cached = startDayMinutes_.find(s.code);
  if (cached != startDayMinutes_.end()) return cached->second;
  std::int64_t high = startBid(s), low = startBid(s);
  for (std::int64_t t = dayStartMs(startMs_); t < startMs_; t += kHistoryMinuteMs) {
    const Units m = seededBar(s, kHistoryMinuteMs, t, std::min(t + kHistoryMinuteMs, startMs_));
    high = std::max(high, m.high);
    low = std::min(low, m.low);
  }
  return startDayMinutes_[s.code] = {high, low};
}

PriceHistory::Units PriceHistory::barAt(const Symbol& s, std::int64_t periodMs, std::int64_t t, std::int64_t nowMs) const {
  const std::int64_t end = t + periodMs;
  if (end <= startMs_) return seededBar(s, periodMs, t, end);
  Units b{};
  b.volume = 0;
  if (t < startMs_) {
    b = seededBar(s, periodMs, t, startMs_);
    // A day's bar (or longer) over the start holds the start day's seeded minutes too.
    if (periodMs >= kWorldDayMs) {
      const auto [high, low] = startDayMinutes(s);
      b.high = std::max(b.high, high);
      b.low = std::min(b.low, low);
    }
  } else {
    b.open = b.high = b.low = priceAt(s, t);
    b.volume = 0;
  }
  b.close = end > nowMs ? priceAt(s, nowMs + 1) : priceAt(s, end);
  b.high = std::max(b.high, b.close);
  b.low = std::min(b.low, b.close);
  std::int64_t high = 0, low = 0;
  if (recordedRange(s, std::max(t, startMs_ / kHistoryMinuteMs * kHistoryMinuteMs), end, high, low)) {
    b.high = std::max(b.high, high);
    b.low = std::min(b.low, low);
    b.volume += 100 + (high - low) % 400;
  }
  return b;
}

std::vector<Bar> PriceHistory::bars(const Symbol& s, std::int64_t periodSeconds, std::int64_t beforeMs, int count,
                                    std::int64_t nowMs) const {
  std::vector<Bar> out;
  const std::int64_t periodMs = periodSeconds * 1000;
  if (count <= 0 || periodMs <= 0) return out;
  const std::int64_t last = (beforeMs > 0 ? beforeMs - 1 : nowMs) / periodMs * periodMs;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = count - 1; i >= 0; --i) {
    const std::int64_t t = last - i * periodMs;
    const Units b = barAt(s, periodMs, t, nowMs);
    out.push_back({t, decimalText(b.open, s.digits), decimalText(b.high, s.digits), decimalText(b.low, s.digits),
                   decimalText(b.close, s.digits), b.volume});
  }
  return out;
}

}  // namespace sim
