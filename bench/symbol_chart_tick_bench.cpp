// One live quote through a symbol chart page: the base page with a portrait chart container
// holding 1,000 hour bars and a day of 1,440 time-share points takes a quote of its symbol (quote
// model, bar merge, both charts redrawn, the OHLC text of a held press, the hooks and the day
// high/low check), beside the K-line chart's own tick on the same bars (x_kline_tick).

#include "Interleaved.h"

#include "CHART/Model/KLineData.h"
#include "CHART/Model/TimeModel.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/VC/OVBaseMarketsDetailController.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "tests/support/ChartBars.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kBenchHourMs = 3600000;

std::vector<OVKLineTypeModel> benchPeriods() {
  auto types = OVKLineTypeModel::defaultLineTypeArray();
  types.insert(types.begin(), OVKLineTypeModel::timeTypeModel());
  return types;
}

void BM_SymbolPageQuoteTick(benchmark::State& state) {
  const auto bars = chartbars::wave(1000, 1704067200000.0, kBenchHourMs);
  const double lastStart = bars.back()->time;

  auto page = std::make_shared<OVBaseMarketsDetailController>("EURUSD", "Euro");
  auto container = OVChartContainerView::initWithFrame({0, 0, 375, 370}, benchPeriods(), 2);
  container->layoutIfNeeded();
  page->chartContentView = container;
  container->timeView()->changeQrnKLineViewsTimeModeOfTheCode("MINUTE60");
  container->updateQrnKLineInChartViewUsingData(bars, true);
  container->updateQrnMinuteLineInChartViewUsingData(
      chartbars::points(1440, [](std::size_t i) { return 1.1 + 0.001 * static_cast<double>(i % 40) / 40; }, lastStart - 1439 * 60000.0),
      1440);
  container->lineChart()->scrollChartToRightAnimated(false);
  page->symbolDetailNewModel = std::make_shared<OVMarketsSymbolDetailNewModel>();
  page->symbolDetailNewModel->symbolTradeDetailsDTO = std::make_shared<OVMarketsSymbolDetailModel>();
  page->symbolDetailNewModel->symbolTradeDetailsDTO->h = "2";
  page->symbolDetailNewModel->symbolTradeDetailsDTO->l = "0.5";

  auto ownBars = chartbars::wave(1000, 1704067200000.0, kBenchHourMs);
  auto kline = KLineChart::create({0, 80, 375, 282});
  kline->kLineProportion = 0.55;
  kline->setKLineArray(ownBars, 0);
  kline->updateChart(true);
  kline->scrollChartToRightAnimated(false);

  OVLatestMarketModel quote;
  quote.s = "EURUSD";
  bool up = false;
  double t = lastStart + 1000;
  auto subject = [&] {
    up = !up;
    quote.b = chartbars::price(1.1 + (up ? 0.0002 : -0.0002));
    quote.a = quote.b;
    quote.t = (t += 1);
    page->socket_onReceivedLatestQuotation(quote);
    container->p_updateOpenCloseHighLow(container->lineChart()->kLineArray().back());
  };
  auto baseline = [&] {
    up = !up;
    ownBars.back()->closePrice = chartbars::price(1.1 + (up ? 0.0002 : -0.0002));
    kline->setKLineArray(ownBars, 0);
    kline->updateChart(up);
  };
  bench::runInterleaved(state, subject, baseline, {"page_tick_ns", "kline_tick_ns", "x_kline_tick"}, 2);
  benchmark::DoNotOptimize(container->lineChart()->kLineArray().size());
}

BENCHMARK(BM_SymbolPageQuoteTick)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
