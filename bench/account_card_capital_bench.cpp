// One capital report through a live account card (equity, floating profit, margin level and cash
// bonus formatted and set on their labels), against formatting the same four texts alone: what the
// card adds to the formatting a tick needs anyway. Interleaved in one run, as a ratio.

#include "ACCOUNT/VW/OVTradeLiveAccountCard.h"
#include "Interleaved.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_LiveCardCapitalReportAgainstFormattingAlone(benchmark::State& state) {
  auto card = OVTradeBaseAccountCard::create<OVTradeLiveAccountCard>();
  const std::string equities[] = {"102345.67", "102346.12"};
  auto capital = std::make_shared<OVTradeCapitalModel>();
  capital->floatProfitLoss = "-12.50";
  capital->marginLevel = "1234.56";
  capital->cashBonusBalance = "25";
  int n = 0, m = 0;
  bench::runInterleaved(
      state,
      [&] {
        capital->equity = equities[n++ & 1];
        card->onMTAccountManagerCapitalChanged(capital);
      },
      [&] {
        benchmark::DoNotOptimize(OVMarketsUtil::currencyString(equities[m++ & 1]));
        benchmark::DoNotOptimize(OVMarketsUtil::currencyString(capital->floatProfitLoss));
        benchmark::DoNotOptimize(OVMarketsUtil::marginLevelPercentFormmate(capital->marginLevel));
        benchmark::DoNotOptimize(OVMarketsUtil::currencyString(capital->cashBonusBalance));
      },
      {"card_ns", "formatting_ns", "card_x_formatting"});
}
BENCHMARK(BM_LiveCardCapitalReportAgainstFormattingAlone);

}  // namespace

BENCHMARK_MAIN();
