#include "PriceHistory.h"

#include "DemoWorld.h"
#include "WorldPeriods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>

namespace sim {

namespace {

constexpr std::int64_t kHistoryHourMs = 3600 * 1000;
constexpr std::int64_t kHistoryMinuteMs = 60 * 1000;

// A small seeded generator for one bar's wicks and volume, and for the path's knots (SplitMix64).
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
std::uint64_t symbolHash(const Symbol& s) { return std::hash<std::string>{}(s.code); }
double unit(std::uint64_t bits) { return static_cast<double>(bits >> 11) / 9007199254740992.0 * 2.0 - 1.0; }

// The sizes of the waves of hours (a day's range), of days (a month's) and of months (the years').
// Their periods are 37, 13 and 7 hours, days or months of 30 days; kWaveRate is the steepest the
// three of size 1 climb, per hour (day, month).
double hourWaveSize(const Symbol& s) { return static_cast<double>(range(s)) * 16.0; }
double dayWaveSize(const Symbol& s) { return static_cast<double>(range(s)) * 24.0; }
double monthWaveSize(const Symbol& s) { return static_cast<double>(range(s)) * 160.0; }
constexpr double kTau = 6.283185307179586;
constexpr double kWaveRate = kTau * (1.0 / 37 + 0.4 / 13 + 0.2 / 7);
double wavesMove(const Symbol& s, std::int64_t ms) {
  const double hours = static_cast<double>(ms) / static_cast<double>(kHistoryHourMs);
  return kWaveRate * (hourWaveSize(s) + dayWaveSize(s) / 24.0 + monthWaveSize(s) / 720.0) * hours + 1.0;
}
// Bars longer than a day read the path at a 1440th of their length, every five minutes at least.
std::int64_t longBarSampleMs(std::int64_t periodMs) { return std::max<std::int64_t>(5 * 60 * 1000, periodMs / 1440); }
// The minutes' ripple: two knot spacings (in minutes) and their sizes in steps.
constexpr struct {
  int minutes;
  double steps;
} kRipples[] = {{5, 1.0}, {23, 1.5}};
double rippleSize(const Symbol& s) {
  double size = 0;
  for (const auto& r : kRipples) size += r.steps * static_cast<double>(s.step);
  return size;
}

}  // namespace

std::array<double, 3> PriceHistory::spreadPhases(std::size_t index) {
  // Steps of three irrationals round the circle: any two places differ in at least two waves.
  constexpr double kSteps[3] = {0.6180339887498949, 0.4142135623730951, 0.7320508075688772};
  std::array<double, 3> out{};
  for (std::size_t w = 0; w < 3; ++w) {
    const double turn = static_cast<double>(index) * kSteps[w] + 0.25 * static_cast<double>(w);
    out[w] = (turn - std::floor(turn)) * kTau;
  }
  return out;
}

void PriceHistory::begin(const std::vector<Symbol>& symbols) {
  for (std::size_t i = 0; i < symbols.size(); ++i) phases_[symbols[i].code] = spreadPhases(i);
  for (const Symbol& s : symbols) {
    startBids_[s.code] = s.bid;
    startPaths_[s.code] = waves(s, startMs_) + ripple(s, startMs_);
  }
}

std::int64_t PriceHistory::startBid(const Symbol& s) const {
  const auto it = startBids_.find(s.code);
  return it == startBids_.end() ? s.bid : it->second;
}

std::int64_t PriceHistory::liveJitter(const Symbol& s) { return std::max<std::int64_t>(1, 2 * s.step); }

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

double PriceHistory::waves(const Symbol& s, std::int64_t at) const {
  // Three waves of hours over three of days over three of months, phased by the symbol: an hour's
  // bars rise and fall within a day, a day's within weeks, a month's within years. Each wave has a
  // phase of its own, spread over the world's symbols by their place in it: one phase and its
  // multiples, drawn from the code, gave symbols of near hashes one day shape, rescaled.
  const auto kept = phases_.find(s.code);
  const std::array<double, 3> phases = kept != phases_.end() ? kept->second : spreadPhases(symbolHash(s) % 1000);
  auto three = [&](double x) {
    return std::sin(kTau * x / 37.0 + phases[0]) + 0.4 * std::sin(kTau * x / 13.0 + phases[1]) +
           0.2 * std::sin(kTau * x / 7.0 + phases[2]);
  };
  const double hours = static_cast<double>(at) / static_cast<double>(kHistoryHourMs);
  return hourWaveSize(s) * three(hours) + dayWaveSize(s) * three(hours / 24.0) + monthWaveSize(s) * three(hours / 720.0);
}

double PriceHistory::ripple(const Symbol& s, std::int64_t at) const {
  // Seeded knots every few minutes, eased between: the small moves a market makes minute to minute.
  double sum = 0;
  for (const auto& r : kRipples) {
    const double x = static_cast<double>(at) / static_cast<double>(r.minutes * kHistoryMinuteMs);
    const double k = std::floor(x), f = x - k;
    auto knot = [&](double index) {
      BarRandom g{seed_ ^ symbolHash(s) ^ (static_cast<std::uint64_t>(r.minutes) << 56) ^
                  static_cast<std::uint64_t>(static_cast<std::int64_t>(index)) * 0xd1b54a32d192ed03ULL};
      return unit(g());
    };
    const double ease = f * f * (3 - 2 * f);
    sum += r.steps * static_cast<double>(s.step) * (knot(k) + (knot(k + 1) - knot(k)) * ease);
  }
  return sum;
}

std::int64_t PriceHistory::liveLevel(const Symbol& s, std::int64_t at) const {
  const auto start = startPaths_.find(s.code);
  const double path = waves(s, at) + ripple(s, at) -
                      (start != startPaths_.end() ? start->second : waves(s, startMs_) + ripple(s, startMs_));
  return std::max<std::int64_t>(range(s) * 3, startBid(s) + std::llround(path));
}

std::int64_t PriceHistory::level(const Symbol& s, std::int64_t at) const {
  at = std::min(at, startMs_);
  std::int64_t jitter = 0;
  if (at < startMs_ && at % kHistoryMinuteMs == 0) {
    // Where the live walk would have stood at that minute's turn.
    BarRandom g{seed_ ^ symbolHash(s) ^ static_cast<std::uint64_t>(at) * 0x9e3779b97f4a7c15ULL ^ 0x5bd1e995ULL};
    jitter = std::llround(unit(g()) * static_cast<double>(liveJitter(s)));
  }
  return std::max<std::int64_t>(range(s) * 3, liveLevel(s, at) + jitter);
}

PriceHistory::Units PriceHistory::seededMinute(const Symbol& s, std::int64_t t, std::int64_t endMs,
                                               std::int64_t open) const {
  BarRandom g{seed_ ^ symbolHash(s) ^ static_cast<std::uint64_t>(t) * 0x9e3779b97f4a7c15ULL ^
              static_cast<std::uint64_t>(kHistoryMinuteMs)};
  // A minute's wicks reach as far as the live walk moves within a minute.
  std::uniform_int_distribution<std::int64_t> wick(0, liveJitter(s));
  const std::int64_t close = level(s, endMs);
  const std::int64_t high = std::max(open, close) + wick(g);
  const std::int64_t low = std::max<std::int64_t>(1, std::min(open, close) - wick(g));
  return {open, high, low, close, 100 + static_cast<std::int64_t>(g() % 900)};
}

PriceHistory::Units PriceHistory::seededBar(const Symbol& s, std::int64_t periodMs, std::int64_t t, std::int64_t endMs) const {
  if (periodMs <= kWorldDayMs) {
    // Up to a day, a bar is its minutes: its range is theirs, so a day's high is a minute's high.
    Units b = seededMinute(s, t, std::min(t + kHistoryMinuteMs, endMs), level(s, t));
    for (std::int64_t m = t + kHistoryMinuteMs; m < endMs; m += kHistoryMinuteMs) {
      const Units u = seededMinute(s, m, std::min(m + kHistoryMinuteMs, endMs), b.close);
      b.high = std::max(b.high, u.high);
      b.low = std::min(b.low, u.low);
      b.close = u.close;
      b.volume += u.volume;
    }
    return b;
  }
  // Longer bars read the path every few minutes and widen by what it can do in between, so their
  // range holds every day's.
  BarRandom g{seed_ ^ symbolHash(s) ^ static_cast<std::uint64_t>(t) * 0x9e3779b97f4a7c15ULL ^
              static_cast<std::uint64_t>(periodMs)};
  std::int64_t top = level(s, t), bottom = top;
  const std::int64_t spacing = longBarSampleMs(periodMs);
  for (std::int64_t at = t; at < endMs; at += spacing) {
    const std::int64_t path = liveLevel(s, std::min(at, startMs_));
    top = std::max(top, path);
    bottom = std::min(bottom, path);
  }
  const std::int64_t slack = std::llround(wavesMove(s, spacing) + 2 * rippleSize(s)) + 2 * liveJitter(s);
  const std::int64_t volume = (endMs - t) / kHistoryMinuteMs * (300 + static_cast<std::int64_t>(g() % 500));
  return {level(s, t), top + slack, std::max<std::int64_t>(1, bottom - slack), level(s, endMs), volume};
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

PriceHistory::Units PriceHistory::barAt(const Symbol& s, std::int64_t periodMs, std::int64_t t, std::int64_t nowMs) const {
  const std::int64_t end = t + periodMs;
  if (end <= startMs_ && periodMs < kWorldDayMs) return seededBar(s, periodMs, t, end);
  if (end <= startMs_) {
    // A day's bar reads 1440 minutes; the seeded ones never change, so each is read once.
    const auto key = std::make_tuple(s.code, periodMs, t);
    auto kept = longBars_.find(key);
    if (kept == longBars_.end()) kept = longBars_.emplace(key, seededBar(s, periodMs, t, end)).first;
    return kept->second;
  }
  Units b{};
  if (t < startMs_) {
    // Bars lie on a fixed grid, so one bar of each period holds the start.
    const auto key = std::make_pair(s.code, periodMs);
    auto cached = overStart_.find(key);
    if (cached == overStart_.end()) cached = overStart_.emplace(key, seededBar(s, periodMs, t, startMs_)).first;
    b = cached->second;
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
