// The sample screen (navigation bar, a 50-row table, a tab bar): a full layout and render, and the
// quote-tick path, where one row's price changes and only that row lays out and draws again,
// against a full reload of the table that lays out and draws every visible row. Each reports its
// figure beside its baseline, the two run in alternating slices of one run, as a ratio.

#include "Interleaved.h"

#include "Host/HeadlessHost.h"
#include "Host/SampleScreen.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Application/Window.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Building, laying out and rendering the whole screen at 2 pixels per point; the baseline is the
// render alone of a screen already laid out.
void BM_SampleScreenLayoutAndRender(benchmark::State& state) {
  host::HeadlessHost host;
  auto shown = host::makeSampleScreen();
  host.show(shown.root);
  auto full = [&] {
    auto screen = host::makeSampleScreen();
    host.show(screen.root);
    benchmark::DoNotOptimize(ui::renderView(*host.window(), 2));
    host.show(shown.root);
  };
  auto renderOnly = [&] { benchmark::DoNotOptimize(ui::renderView(*host.window(), 2)); };
  bench::runInterleaved(state, full, renderOnly, {"layout_and_render_ns", "render_only_ns", "layout_and_render_to_render_only"}, 1);
}
BENCHMARK(BM_SampleScreenLayoutAndRender)->Unit(benchmark::kMillisecond);

// A price tick on one visible row: new text, layout of the window (only that row is dirty) and a
// draw of that row, against reloadData with the window's layout and a draw of the table.
void BM_OneRowTickAgainstFullReload(benchmark::State& state) {
  host::HeadlessHost host;
  auto screen = host::makeSampleScreen();
  host.show(screen.root);
  auto& table = *screen.quotes->tableView();
  const std::string prices[] = {"1.08512", "1.08513"};
  int64_t n = 0;
  auto tick = [&] {
    screen.quotes->updatePrice(3, prices[n++ & 1]);
    host.window()->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderView(*table.cellForRowAtIndexPath({0, 3}), 2));
  };
  auto reload = [&] {
    table.reloadData();
    host.window()->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderView(table, 2));
  };
  bench::runInterleaved(state, tick, reload, {"tick_ns", "reload_ns", "tick_to_reload"}, 2);
}
BENCHMARK(BM_OneRowTickAgainstFullReload);

}  // namespace

BENCHMARK_MAIN();
