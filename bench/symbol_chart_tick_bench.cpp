// One live quote through a symbol chart page: the base page with a portrait chart container
// holding 1,000 hour bars and a day of 1,440 time-share points takes a quote of its symbol (quote
// model, bar merge, both charts brought up to date, the OHLC text of a held press, the hooks and
// the day high/low check), beside the K-line chart's own tick on the same bars (x_kline_tick).
// - alternating: the bid swings between two prices that never move the chart's value range, the
//   first form of this bench, kept for comparison;
// - walking: the bid walks as a feed moves it (bench/WalkingClose.h) near the low of the bars on
//   screen, so some ticks take the newest bar past the window's low or move the lower pane's
//   extreme, and a value range with them (range_moved_share says how many: over the whole walk
//   about three in eight, nearly all the lower pane's alone), and the window's picture is brought
//   up to date after each tick as a host's frame does (FrameRenderer: only the damage is drawn:
//   the lower pane too when its range moves, all of it when the price range does); the K-line
//   chart beside it takes the same walk in place with its own frame. This is what a user watching
//   the page meets. It runs a fixed 2,048 iterations (the walk once through, 4,096 ticks of each),
//   so that every run meets the same ticks and the same share of range moves, which a run of as
//   many iterations as fit a time would not.
// - a new bar on 100,000 bars: a quote opens the next hour's bar through the page (the chart then
//   scrolls to it), beside a quote inside the bar on the same page (x_tick).

#include "Interleaved.h"
#include "WalkingClose.h"

#include "CHART/KZGraphics/DataScaler/DBarScaler.h"
#include "CHART/KZGraphics/DataScaler/DKLineScaler.h"
#include "CHART/Model/KLineData.h"
#include "CHART/Model/TimeModel.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/VC/OVBaseMarketsDetailController.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UIKit/Drawing/FrameRenderer.h"
#include "tests/support/ChartBars.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBenchHourMs = 3600000;

std::vector<OVKLineTypeModel> benchPeriods() {
  auto types = OVKLineTypeModel::defaultLineTypeArray();
  types.insert(types.begin(), OVKLineTypeModel::timeTypeModel());
  return types;
}

// The page on the hour period, scrolled to the newest bar, and a K-line chart of its own on the
// same bars for the baseline.
struct SymbolPage {
  explicit SymbolPage(std::size_t count = 1000) {
    const auto bars = chartbars::wave(count, 1704067200000.0, kBenchHourMs);
    lastStart = bars.back()->time;
    page = std::make_shared<OVBaseMarketsDetailController>("EURUSD", "Euro");
    container = OVChartContainerView::initWithFrame({0, 0, 375, 370}, benchPeriods(), 2);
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

    ownBars = chartbars::wave(std::min<std::size_t>(count, 1000), 1704067200000.0, kBenchHourMs);
    kline = KLineChart::create({0, 80, 375, 282});
    kline->kLineProportion = 0.55;
    kline->setKLineArray(ownBars, 0);
    kline->updateChart(true);
    kline->scrollChartToRightAnimated(false);
    quote.s = "EURUSD";
    t = lastStart + 1000;
  }

  void pageTick(double bid) {
    quote.b = chartbars::price(bid);
    quote.a = quote.b;
    quote.t = (t += 1);
    page->socket_onReceivedLatestQuotation(quote);
    container->p_updateOpenCloseHighLow(container->lineChart()->kLineArray().back());
  }

  double lastStart = 0;
  std::shared_ptr<OVBaseMarketsDetailController> page;
  std::shared_ptr<OVChartContainerView> container;
  std::vector<std::shared_ptr<KLineData>> ownBars;
  std::shared_ptr<KLineChart> kline;
  OVLatestMarketModel quote;
  double t = 0;
};

void BM_SymbolPageQuoteTick(benchmark::State& state) {
  SymbolPage p;
  bool up = false;
  auto subject = [&] {
    up = !up;
    p.pageTick(1.1 + (up ? 0.0002 : -0.0002));
  };
  auto baseline = [&] {
    up = !up;
    p.ownBars.back()->closePrice = chartbars::price(1.1 + (up ? 0.0002 : -0.0002));
    p.kline->setKLineArray(p.ownBars, 0);
    p.kline->updateChart(up);
  };
  bench::runInterleaved(state, subject, baseline, {"page_tick_ns", "kline_tick_ns", "x_kline_tick"}, 2);
  benchmark::DoNotOptimize(p.container->lineChart()->kLineArray().size());
}

void BM_SymbolPageWalkingTick(benchmark::State& state) {
  SymbolPage p;
  // 18 points under the newest close, 15 either way: the walk reaches the window's low now and then.
  const double around = std::stod(p.ownBars.back()->closePrice) - 0.0018;
  bench::WalkingClose pageWalk(around, 0.0015, 0.00006), ownWalk(around, 0.0015, 0.00006);
  KLineChart& shown = *p.container->lineChart();
  ui::FrameRenderer window(*p.container, 3), own(*p.kline, 3);
  window.renderFrame();
  own.renderFrame();
  double ticks = 0, moved = 0;
  auto subject = [&] {
    const std::string max = shown.kLineScaler().max(), min = shown.kLineScaler().min();
    const double lowerMax = shown.volumScaler().max, lowerMin = shown.volumScaler().min();
    p.pageTick(pageWalk.next());
    window.renderFrame();
    ++ticks;
    if (max != shown.kLineScaler().max() || min != shown.kLineScaler().min() || lowerMax != shown.volumScaler().max ||
        lowerMin != shown.volumScaler().min())
      ++moved;
  };
  double previous = around;
  auto baseline = [&] {
    const double bid = ownWalk.next();
    auto& bar = *p.ownBars.back();
    bar.closePrice = chartbars::price(bid);
    if (bid > std::stod(bar.highestPrice)) bar.highestPrice = bar.closePrice;
    if (bid < std::stod(bar.lowestPrice)) bar.lowestPrice = bar.closePrice;
    p.kline->lastKLineChanged();
    p.kline->updateChart(bid >= previous);
    own.renderFrame();
    previous = bid;
  };
  bench::runInterleaved(state, subject, baseline, {"page_tick_ns", "kline_tick_ns", "x_kline_tick"}, 2);
  state.counters["range_moved_share"] = ticks > 0 ? moved / ticks : 0;
}

void BM_SymbolPageNewBarAt100000(benchmark::State& state) {
  SymbolPage p(100000);
  bench::WalkingClose walk(std::stod(p.ownBars.back()->closePrice));
  auto subject = [&] {
    p.t = std::floor(p.t / kBenchHourMs + 1) * kBenchHourMs + 1;
    p.pageTick(walk.next());
  };
  auto baseline = [&] { p.pageTick(walk.next()); };
  bench::runInterleaved(state, subject, baseline, {"new_bar_ns", "tick_ns", "x_tick"}, 2);
  benchmark::DoNotOptimize(p.container->lineChart()->kLineArray().size());
}

BENCHMARK(BM_SymbolPageQuoteTick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymbolPageWalkingTick)->Unit(benchmark::kMillisecond)->Iterations(2048);
BENCHMARK(BM_SymbolPageNewBarAt100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
