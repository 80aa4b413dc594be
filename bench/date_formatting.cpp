// Date formatting and parsing: our reusable DateFormatter beside the raw ICU call it wraps, and a
// formatter made per call (what a table cell would pay without reuse) beside a reused one. Each
// figure is printed with its baseline from the same run as a ratio.

#include "Foundation/DateFormatter.h"

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/parsepos.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using foundation::Date;
using foundation::DateFormatter;
using foundation::TimeZone;

constexpr const char* kPattern = "yyyy-MM-dd HH:mm:ss";
constexpr int kBatch = 64;

// Runs `ours` and `baseline` in alternating batches and reports both per operation and their ratio.
template <typename Ours, typename Baseline>
void compare(benchmark::State& state, Ours ours, Baseline baseline) {
  using Clock = std::chrono::steady_clock;
  double oursSeconds = 0;
  double baselineSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) ours(i);
    const auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) baseline(i);
    const auto t2 = Clock::now();
    oursSeconds += std::chrono::duration<double>(t1 - t0).count();
    baselineSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double operations = static_cast<double>(state.iterations()) * kBatch;
  state.counters["ours_ns"] = oursSeconds / operations * 1e9;
  state.counters["baseline_ns"] = baselineSeconds / operations * 1e9;
  state.counters["ratio"] = baselineSeconds > 0 ? oursSeconds / baselineSeconds : 0;
}

Date instant(int i) { return Date(1767213045.0 + i * 3601.0); }

std::unique_ptr<icu::SimpleDateFormat> rawFormat() {
  UErrorCode status = U_ZERO_ERROR;
  auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(kPattern), icu::Locale("en_US"), status);
  format->adoptTimeZone(icu::TimeZone::createTimeZone("Asia/Shanghai"));
  return format;
}

DateFormatter ourFormatter() {
  DateFormatter formatter(kPattern);
  formatter.setTimeZone(TimeZone::fromIdentifier("Asia/Shanghai"));
  return formatter;
}

// Baseline: the ICU formatter alone, kept between calls, its UTF-16 text converted to UTF-8.
void BM_FormatReusedVersusRawICU(benchmark::State& state) {
  const DateFormatter ours = ourFormatter();
  const auto raw = rawFormat();
  compare(
      state, [&](int i) { benchmark::DoNotOptimize(ours.stringFromDate(instant(i))); },
      [&](int i) {
        icu::UnicodeString text;
        raw->format(instant(i).secondsSince1970() * 1000.0, text);
        std::string out;
        benchmark::DoNotOptimize(text.toUTF8String(out));
      });
}
BENCHMARK(BM_FormatReusedVersusRawICU);

// Baseline: a reused formatter. The figure is what making one per call costs in comparison.
void BM_FormatterPerCallVersusReused(benchmark::State& state) {
  const DateFormatter reused = ourFormatter();
  compare(
      state, [&](int i) { benchmark::DoNotOptimize(ourFormatter().stringFromDate(instant(i))); },
      [&](int i) { benchmark::DoNotOptimize(reused.stringFromDate(instant(i))); });
}
BENCHMARK(BM_FormatterPerCallVersusReused);

// Baseline: ICU's parse alone on the same text.
void BM_ParseReusedVersusRawICU(benchmark::State& state) {
  const DateFormatter ours = ourFormatter();
  const auto raw = rawFormat();
  raw->setLenient(false);
  const std::string text = ours.stringFromDate(instant(0));
  compare(
      state, [&](int) { benchmark::DoNotOptimize(ours.dateFromString(text)); },
      [&](int) {
        icu::ParsePosition position(0);
        benchmark::DoNotOptimize(raw->parse(icu::UnicodeString::fromUTF8(text), position));
      });
}
BENCHMARK(BM_ParseReusedVersusRawICU);

}  // namespace

BENCHMARK_MAIN();
