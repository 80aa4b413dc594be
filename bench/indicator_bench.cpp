// Indicator calculation per bar list, as the chart does it on every tick: a fresh interpreter,
// the whole bar list in, the whole series out. Each benchmark prints its cost beside the plain
// C++ MA and MACD over the same bars (x_plain_MA, x_plain_MACD: how many times slower), and its
// cost per bar beside the cost per bar at 1,000 bars (per_bar_vs_1k: 1 means linear growth).

#include "CHART/StockChart/KLineIndex/KLineIndexManager.h"
#include "tests/support/IndicatorReference.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

namespace json = boost::json;
using Records = std::vector<KZBarRecord>;

const indicator_reference::Bars& barsOf(size_t count) {
  static std::map<size_t, indicator_reference::Bars> cache;
  auto found = cache.find(count);
  if (found == cache.end()) found = cache.emplace(count, indicator_reference::makeBars(count)).first;
  return found->second;
}

double closeOf(const KZBarRecord& bar) { return std::strtod(bar.close.c_str(), nullptr); }

// Plain C++: four moving averages with running sums, reading the texts like the script does.
std::vector<std::array<double, 4>> plainMA(const Records& bars) {
  const size_t periods[4] = {5, 10, 20, 40};
  std::vector<double> closes(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) closes[i] = closeOf(bars[i]);
  std::vector<std::array<double, 4>> out(bars.size());
  for (size_t k = 0; k < 4; ++k) {
    double sum = 0;
    for (size_t i = 0; i < closes.size(); ++i) {
      sum += closes[i];
      if (i >= periods[k]) sum -= closes[i - periods[k]];
      out[i][k] = i + 1 >= periods[k] ? sum / static_cast<double>(periods[k]) : indicator_reference::E;
    }
  }
  return out;
}

std::vector<std::array<double, 3>> plainMACD(const Records& bars) {
  std::vector<std::array<double, 3>> out(bars.size());
  double fast = 0, slow = 0, dea = 0;
  for (size_t i = 0; i < bars.size(); ++i) {
    const double close = closeOf(bars[i]);
    if (i == 0) {
      fast = slow = close;
    } else {
      fast += 2.0 / 13 * (close - fast);
      slow += 2.0 / 27 * (close - slow);
    }
    const double diff = fast - slow;
    dea = i == 0 ? diff : dea + 2.0 / 10 * (diff - dea);
    out[i] = {diff, dea, 2 * (diff - dea)};
  }
  return out;
}

// Mean wall time of one call, over at least 20 ms.
double secondsPerCall(const std::function<void()>& call) {
  using Clock = std::chrono::steady_clock;
  size_t calls = 0;
  const auto start = Clock::now();
  auto now = start;
  do {
    call();
    ++calls;
    now = Clock::now();
  } while (now - start < std::chrono::milliseconds(20));
  return std::chrono::duration<double>(now - start).count() / static_cast<double>(calls);
}

using Calculation = std::function<KLineIndexManager::Result(KLineIndexManager&, size_t bars)>;

void runIndicator(benchmark::State& state, const Calculation& calculate) {
  auto& manager = KLineIndexManager::shareInstans();
  const auto count = static_cast<size_t>(state.range(0));
  if (!calculate(manager, count)) {
    state.SkipWithError("the script gave no result (resources not found?)");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(calculate(manager, count));

  const auto& records = barsOf(count).records;
  const double own = secondsPerCall([&] { benchmark::DoNotOptimize(calculate(manager, count)); });
  const double ma = secondsPerCall([&] { benchmark::DoNotOptimize(plainMA(records)); });
  const double macd = secondsPerCall([&] { benchmark::DoNotOptimize(plainMACD(records)); });
  const double atThousand = secondsPerCall([&] { benchmark::DoNotOptimize(calculate(manager, 1000)); });
  state.counters["x_plain_MA"] = own / ma;
  state.counters["x_plain_MACD"] = own / macd;
  state.counters["per_bar_vs_1k"] = (own / static_cast<double>(count)) / (atThousand / 1000.0);
  state.counters["bars_per_s"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

json::value ints(std::initializer_list<int64_t> values) {
  json::array a;
  for (auto v : values) a.emplace_back(v);
  return a;
}

void registerAll() {
  const std::vector<std::pair<const char*, Calculation>> indicators = {
      {"MA", [](KLineIndexManager& m, size_t n) { return m.getMAIndexWith(barsOf(n).records, ints({5, 10, 20, 40}), "close"); }},
      {"EMA", [](KLineIndexManager& m, size_t n) { return m.getEMAIndexWith(barsOf(n).records, ints({5, 10, 20, 40}), "close"); }},
      {"BOLL", [](KLineIndexManager& m, size_t n) {
         return m.getBOLLIndexWith(barsOf(n).records, {{"SD", 12}, {"WIDTH", 2}}, "close");
       }},
      {"MACD", [](KLineIndexManager& m, size_t n) {
         return m.getMACDIndexWith(barsOf(n).records, {{"SHORT", 12}, {"LONG", 26}, {"M", 9}}, "close");
       }},
      {"KDJ", [](KLineIndexManager& m, size_t n) {
         return m.getKDJIndexWith(barsOf(n).records, {{"n", 9}, {"m1", 3}, {"m2", 3}}, "high", "low", "close");
       }},
      {"RSI", [](KLineIndexManager& m, size_t n) { return m.getRSIIndexWith(barsOf(n).records, ints({6, 12, 24}), "close"); }},
      {"MIKE", [](KLineIndexManager& m, size_t n) {
         return m.getMikeIndexWith(barsOf(n).records, json::value(12), "high", "low", "close");
       }},
      {"BBI", [](KLineIndexManager& m, size_t n) { return m.getBBIIndexWith(barsOf(n).records, ints({3, 6, 9}), "close"); }},
      {"ATR", [](KLineIndexManager& m, size_t n) {
         return m.getAtrIndexWith(barsOf(n).records, json::value(24), "high", "low", "close");
       }},
      {"TD", [](KLineIndexManager& m, size_t n) {
         return m.getTDIndexWith(barsOf(n).records, json::value(9), "high", "low", "close");
       }},
      {"MAVOL", [](KLineIndexManager& m, size_t n) {
         return m.getMAVOLIndexWith(barsOf(n).volumes, ints({5, 10, 20, 40}), "volum");
       }},
  };
  for (const auto& [name, calculate] : indicators) {
    benchmark::RegisterBenchmark((std::string("Lua/") + name).c_str(),
                                 [calculate = calculate](benchmark::State& s) { runIndicator(s, calculate); })
        ->Arg(1000)
        ->Arg(10000)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("PlainCpp/MA", [](benchmark::State& s) {
    const auto& records = barsOf(static_cast<size_t>(s.range(0))).records;
    for (auto _ : s) benchmark::DoNotOptimize(plainMA(records));
  })->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("PlainCpp/MACD", [](benchmark::State& s) {
    const auto& records = barsOf(static_cast<size_t>(s.range(0))).records;
    for (auto _ : s) benchmark::DoNotOptimize(plainMACD(records));
  })->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
