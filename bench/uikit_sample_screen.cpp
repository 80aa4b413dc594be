// The sample screen (navigation bar, a 50-row table, a tab bar): a full layout and render, and the
// quote-tick path, where one row's price changes and only that row lays out and draws again,
// against a full reload of the table that lays out and draws every visible row. Each reports its
// figure beside the baseline measured in the same run, as a ratio.

#include "Host/HeadlessHost.h"
#include "Host/SampleScreen.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Application/Window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Building, laying out and rendering the whole screen at 2 pixels per point; the baseline is the
// render alone of a screen already laid out.
void BM_SampleScreenLayoutAndRender(benchmark::State& state) {
  host::HeadlessHost host;
  constexpr int kBaselineRuns = 5;
  double renderOnly = 0;
  {
    auto screen = host::makeSampleScreen();
    host.show(screen.root);
    auto start = Clock::now();
    for (int i = 0; i < kBaselineRuns; ++i) benchmark::DoNotOptimize(ui::renderView(*host.window(), 2));
    renderOnly = secondsSince(start) / kBaselineRuns;
  }
  int64_t n = 0;
  auto start = Clock::now();
  for (auto _ : state) {
    auto screen = host::makeSampleScreen();
    host.show(screen.root);
    benchmark::DoNotOptimize(ui::renderView(*host.window(), 2));
    ++n;
  }
  double full = secondsSince(start) / double(std::max<int64_t>(n, 1));
  state.counters["layout_and_render_ms"] = full * 1e3;
  state.counters["render_only_ms"] = renderOnly * 1e3;
  state.counters["layout_and_render_to_render_only"] = full / renderOnly;
}
BENCHMARK(BM_SampleScreenLayoutAndRender)->Unit(benchmark::kMillisecond);

// A price tick on one visible row: new text, layout of the window (only that row is dirty) and a
// draw of that row, against reloadData with the window's layout and a draw of the table.
void BM_OneRowTickAgainstFullReload(benchmark::State& state) {
  host::HeadlessHost host;
  auto screen = host::makeSampleScreen();
  host.show(screen.root);
  auto& table = *screen.quotes->tableView();

  constexpr int kBaselineRuns = 20;
  auto start = Clock::now();
  for (int i = 0; i < kBaselineRuns; ++i) {
    table.reloadData();
    host.window()->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderView(table, 2));
  }
  double reload = secondsSince(start) / kBaselineRuns;

  const std::string prices[] = {"1.08512", "1.08513"};
  int64_t n = 0;
  start = Clock::now();
  for (auto _ : state) {
    screen.quotes->updatePrice(3, prices[n++ & 1]);
    host.window()->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderView(*table.cellForRowAtIndexPath({0, 3}), 2));
  }
  double tick = secondsSince(start) / double(std::max<int64_t>(n, 1));
  state.counters["tick_us"] = tick * 1e6;
  state.counters["reload_us"] = reload * 1e6;
  state.counters["tick_to_reload"] = tick / reload;
}
BENCHMARK(BM_OneRowTickAgainstFullReload);

}  // namespace

BENCHMARK_MAIN();
