// The K-line chart's hot paths on a 375 x 300 point chart with 1,000 bars (10,000 where named), MA over MACD, painted
// at scale 3:
// - one live tick (the newest close moves, then setKLineArray and updateChart: four indicator
//   runs, the visible window redrawn) with the frame painted, beside the paint of the same frame
//   alone (x_redraw), and as a share of a 60 Hz frame (of_16_7ms);
// - the same tick at 10,000 bars beside one at 1,000 (x_1000);
// - the tick alone, without the paint, at 10,000 and at 100,000 bars beside one at 1,000: the
//   paint above costs the same at any length (only the visible window is drawn), so it hides what
//   a tick spends on the bars off screen, which is what grows with a long history;
// - one scroll step of one bar width with the frame painted, beside that tick (x_tick);
// - the tick as the window shows it: the window keeps its picture and redraws only what the tick
//   damaged (FrameRenderer, as the hosts do), beside the same tick with the whole frame painted;
//   with the close swinging between two prices that keep both value ranges (the first form), and
//   with the close walking as a feed moves it (bench/WalkingClose.h), so that some ticks move a
//   value range (range_moved_share) and the chart is redrawn whole, or its lower pane where only
//   that pane's range moved.

#include "Interleaved.h"
#include "WalkingClose.h"

#include "CHART/KZGraphics/DataScaler/DKLineScaler.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "UIKit/Drawing/FrameRenderer.h"
#include "UIKit/Drawing/Render.h"
#include "tests/support/ChartBars.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

namespace {

constexpr double kScale = 3;

struct Bitmap {
  Bitmap() : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 375 * 3, 300 * 3)), cr(cairo_create(surface)) {
    cairo_scale(cr, kScale, kScale);
  }
  ~Bitmap() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void paint(ui::View& view) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
    ui::drawViewTree(view, cr);
    cairo_surface_flush(surface);
  }
  cairo_surface_t* surface;
  cairo_t* cr;
};

struct Chart {
  explicit Chart(int count = 1000) : bars(chartbars::wave(count)), chart(KLineChart::create({0, 0, 375, 300})) {
    chart->setBackgroundColor(ui::Color::whiteColor());
    chart->setKLineArray(bars, 1);
    chart->updateChart(true);
    chart->scrollChartToRightAnimated(false);
  }
  void tick() {
    up = !up;
    bars.back()->closePrice = chartbars::price(1.1 + (up ? 0.0002 : -0.0002));
    chart->setKLineArray(bars, 1);
    chart->updateChart(up);
  }
  // The tick as a quote reaches the chart on screen: the newest bar moves in place and the chart
  // is told so (the chart container's path).
  void tickInPlace() {
    up = !up;
    bars.back()->closePrice = chartbars::price(1.1 + (up ? 0.0002 : -0.0002));
    chart->lastKLineChanged();
    chart->updateChart(up);
  }
  void walkInPlace(double bid) {
    auto& bar = *bars.back();
    up = bid >= std::stod(bar.closePrice);
    bar.closePrice = chartbars::price(bid);
    if (bid > std::stod(bar.highestPrice)) bar.highestPrice = bar.closePrice;
    if (bid < std::stod(bar.lowestPrice)) bar.lowestPrice = bar.closePrice;
    chart->lastKLineChanged();
    chart->updateChart(up);
  }
  std::vector<std::shared_ptr<KLineData>> bars;
  std::shared_ptr<KLineChart> chart;
  bool up = false;
};

void BM_KLineLiveTick(benchmark::State& state) {
  Chart c(int(state.range(0)));
  Bitmap bitmap;
  auto subject = [&] {
    c.tick();
    bitmap.paint(*c.chart);
  };
  auto baseline = [&] { bitmap.paint(*c.chart); };
  bench::runInterleaved(state, subject, baseline, {"tick_ns", "redraw_ns", "x_redraw"}, 2);
  state.counters["of_16_7ms"] = state.counters["tick_ns"] / 16.7e6;
}

// A tick at 10,000 bars against one at 1,000: a tick runs the indicators over the last bar
// only, so the two should cost about the same.
void BM_KLineTickAt10000Against1000(benchmark::State& state) {
  Chart many(10000), few(1000);
  Bitmap bitmap;
  auto tickMany = [&] {
    many.tick();
    bitmap.paint(*many.chart);
  };
  auto tickFew = [&] {
    few.tick();
    bitmap.paint(*few.chart);
  };
  bench::runInterleaved(state, tickMany, tickFew, {"tick_10000_ns", "tick_1000_ns", "x_1000"}, 2);
}

// The tick without the paint, as a quote reaches the chart (tickInPlace), and beside it the same
// through a whole new list of bars (setKLineArray, which compares every bar to find what moved).
// Each chart is painted once first, so that it holds what a shown chart holds.
void BM_KLineTickAloneAgainst1000(benchmark::State& state, bool wholeList) {
  Chart many(int(state.range(0))), few(1000);
  Bitmap bitmap;
  bitmap.paint(*many.chart);
  bitmap.paint(*few.chart);
  auto tick = [wholeList](Chart& c) { wholeList ? c.tick() : c.tickInPlace(); };
  bench::runInterleaved(state, [&] { tick(many); }, [&] { tick(few); },
                        {"tick_alone_ns", "tick_alone_1000_ns", "x_1000"}, 8);
}

void BM_KLineScrollStep(benchmark::State& state) {
  Chart c;
  Bitmap bitmap;
  const double step = c.chart->kLineScaler().shapeWidth + c.chart->kLineScaler().shapeInterval;
  const double right = c.chart->scrollView()->contentOffset().x;
  bool back = false;
  auto subject = [&] {
    back = !back;
    c.chart->scrollView()->setContentOffset({right - (back ? step : 0), 0}, false);
    bitmap.paint(*c.chart);
  };
  auto baseline = [&] {
    c.tick();
    bitmap.paint(*c.chart);
  };
  bench::runInterleaved(state, subject, baseline, {"scroll_ns", "tick_ns", "x_tick"}, 2);
  state.counters["of_16_7ms"] = state.counters["scroll_ns"] / 16.7e6;
}

// What a user's window spends on a tick: the quote reaches the chart in place and the window's back
// buffer redraws only the tick's damage. damaged_share is the part of the chart redrawn (1: all of
// it, so the frame costs what a full paint costs). The tick keeps both value ranges, as most ticks
// do, so the chart damages only the newest bar's column, the price line's rows and the titles.
void BM_KLineTickInPlaceFramed(benchmark::State& state) {
  Chart c(int(state.range(0)));
  ui::FrameRenderer window(*c.chart, kScale);
  window.renderFrame();
  Bitmap bitmap;
  double damaged = 0;
  auto subject = [&] {
    c.tickInPlace();
    damaged = window.renderFrame().area();
  };
  auto baseline = [&] {
    c.tickInPlace();
    bitmap.paint(*c.chart);
  };
  bench::runInterleaved(state, subject, baseline, {"tick_framed_ns", "tick_full_paint_ns", "x_full_paint"}, 2);
  state.counters["damaged_share"] = damaged / (375.0 * 300.0);
}

// The same with the close walking near the low of the bars on screen (18 points under the newest
// close, 15 either way), as BM_SymbolPageWalkingTick walks it.
void BM_KLineWalkingTickFramed(benchmark::State& state) {
  Chart c(int(state.range(0)));
  ui::FrameRenderer window(*c.chart, kScale);
  window.renderFrame();
  Bitmap bitmap;
  const double around = std::stod(c.bars.back()->closePrice) - 0.0018;
  bench::WalkingClose framedWalk(around, 0.0015, 0.00006), paintedWalk(around, 0.0015, 0.00006);
  double ticks = 0, moved = 0;
  auto subject = [&] {
    const std::string max = c.chart->kLineScaler().max(), min = c.chart->kLineScaler().min();
    c.walkInPlace(framedWalk.next());
    moved += window.renderFrame().area() > 0.5 * 375 * 300 || max != c.chart->kLineScaler().max() ||
             min != c.chart->kLineScaler().min();
    ++ticks;
  };
  auto baseline = [&] {
    c.walkInPlace(paintedWalk.next());
    bitmap.paint(*c.chart);
  };
  bench::runInterleaved(state, subject, baseline, {"tick_framed_ns", "tick_full_paint_ns", "x_full_paint"}, 2);
  state.counters["range_moved_share"] = ticks > 0 ? moved / ticks : 0;
}

BENCHMARK(BM_KLineLiveTick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KLineTickAt10000Against1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KLineTickAloneAgainst1000, in_place, false)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KLineTickAloneAgainst1000, whole_list, true)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KLineTickInPlaceFramed)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KLineWalkingTickFramed)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KLineScrollStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
