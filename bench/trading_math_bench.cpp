// Profit and margin of 1,000 open positions recomputed from their decimal texts, as on every
// quote tick, beside the same arithmetic in binary doubles (what a client parsing to double
// would do) measured in the same run. Both read texts and write result texts.
// "ratio_vs_double" is our time divided by the double time; "double_results_off" counts
// the double results whose text differs from the exact one.

#include "UTIL/MARKETS/OVMarketsUtil.h"

#include "CATEGORY/NSString+Decimal.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

struct Position {
  std::string openPrice, currentPrice, lots, contractSize, profitRate, initMarginRate, marginRate, type;
  int64_t leverage = 100;
};

std::string fixed(double value, int places) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, places);
  return std::string(buffer.data(), result.ptr);
}

const std::vector<Position>& positions() {
  static const std::vector<Position> all = [] {
    std::mt19937 random(20261216);
    std::uniform_real_distribution<double> price(0.5, 2000), move(-0.02, 0.02), rate(0.6, 1.6);
    std::uniform_int_distribution<int> lots(1, 500), kind(0, 3);
    const char* types[] = {"VUVUZ", "CFD_LEVERAGE", "CFD", "STOCK"};
    std::vector<Position> list;
    for (int i = 0; i < 1000; ++i) {
      const double open = price(random);
      Position p;
      p.openPrice = fixed(open, 5);
      p.currentPrice = fixed(open * (1 + move(random)), 5);
      p.lots = fixed(lots(random) / 100.0, 2);
      p.contractSize = i % 2 ? "100000" : "100";
      p.profitRate = fixed(rate(random), 5);
      p.initMarginRate = "1";
      p.marginRate = fixed(rate(random), 5);
      p.type = types[kind(random)];
      list.push_back(std::move(p));
    }
    return list;
  }();
  return all;
}

struct Results {
  std::vector<std::string> profits, margins;
};

void exactPass(Results& out) {
  size_t i = 0;
  for (const Position& p : positions()) {
    const std::string change = mx_decimalWithType(1, p.currentPrice, p.openPrice).value_or("0");
    out.profits[i] = OVMarketsUtil::profitWithPriceChange(change, p.lots, p.contractSize, p.profitRate);
    out.margins[i] = OVMarketsUtil::marginWithPrice(p.currentPrice, p.lots, p.contractSize, p.initMarginRate,
                                                    p.leverage, p.marginRate, p.type);
    ++i;
  }
}

double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string shortest(double value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

void doublePass(Results& out) {
  size_t i = 0;
  for (const Position& p : positions()) {
    const double lots = number(p.lots), contractSize = number(p.contractSize), current = number(p.currentPrice);
    out.profits[i] = shortest((current - number(p.openPrice)) * lots * contractSize * number(p.profitRate));
    double margin = lots * contractSize * number(p.initMarginRate) * number(p.marginRate);
    if (p.type == "VUVUZ") margin /= static_cast<double>(p.leverage);
    else if (p.type == "CFD_LEVERAGE") margin = margin * current / static_cast<double>(p.leverage);
    else if (p.type == "CFD") margin *= current;
    out.margins[i] = shortest(margin);
    ++i;
  }
}

Results emptyResults() { return {std::vector<std::string>(1000), std::vector<std::string>(1000)}; }

// The double pass's best time per pass over several rounds, taken before our loop runs.
double doubleSecondsPerPass(Results& results) {
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    const auto start = std::chrono::steady_clock::now();
    constexpr int kPasses = 50;
    for (int pass = 0; pass < kPasses; ++pass) {
      doublePass(results);
      benchmark::DoNotOptimize(results.profits.data());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count() / kPasses);
  }
  return best;
}

void BM_ProfitAndMarginOf1000Positions(benchmark::State& state) {
  Results doubles = emptyResults(), exact = emptyResults();
  const double doubleSeconds = doubleSecondsPerPass(doubles);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    exactPass(exact);
    benchmark::DoNotOptimize(exact.profits.data());
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double exactSeconds = elapsed.count() / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  int off = 0;
  for (size_t i = 0; i < exact.profits.size(); ++i)
    off += (exact.profits[i] != doubles.profits[i]) + (exact.margins[i] != doubles.margins[i]);
  state.counters["exact_us_per_pass"] = exactSeconds * 1e6;
  state.counters["double_us_per_pass"] = doubleSeconds * 1e6;
  state.counters["ratio_vs_double"] = exactSeconds / doubleSeconds;
  state.counters["double_results_off"] = off;
}
BENCHMARK(BM_ProfitAndMarginOf1000Positions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
