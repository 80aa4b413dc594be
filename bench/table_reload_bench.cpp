// A full reload of a table of 100,000 rows against one of 100 rows, for each way the screens give
// their rows' heights from an estimate: both tables show the same 15 rows on screen, the two reloads
// timed in alternating slices of one run, as a ratio; only the rows that show should cost anything.
// Heights the delegate gives without an estimate are every row's true height from the load on (the
// content height exact, as the platform has it): that reload is held against a loop that only asks
// the delegate the same 100,000 heights, since asking them is what a user's long list costs anyway.

#include "Interleaved.h"

#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

enum class Heights {
  Estimated,       // a fixed row height and an estimate
  Delegate,        // the delegate answers each row's height, no estimate
  Fixed,           // a fixed row height, a delegate that answers no height, no estimate
  RowEstimates,    // the delegate answers each row's estimate and height
  SelfSizing,      // the cell's fitting height, from an estimate
  // Delegate heights whose first rows are short and the rest taller: what a long history list
  // gives, and where an estimate from the first rows is far off. The 50/70 rows of `Delegate`
  // average exactly what the first rows give, so they hide that error.
  Uneven,
};

struct Numbers : ui::TableViewDataSource, ui::TableViewDelegate {
  int64_t rows;
  Heights heights;
  Numbers(int64_t n, Heights h) : rows(n), heights(h) {}
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return rows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& p) override {
    auto cell = t.dequeueReusableCellWithIdentifier("row", p);
    cell->textLabel()->setText("Row " + std::to_string(p.row));
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& p) override {
    if (heights == Heights::Uneven) return p.row < 400 ? 44 : p.row % 4 == 0 ? 160 : 90;
    if (heights != Heights::Delegate && heights != Heights::RowEstimates) return std::nullopt;
    return p.row % 5 == 0 ? 70 : 50;  // rows of two kinds, as lists with group rows have
  }
  std::optional<double> estimatedHeightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    if (heights != Heights::RowEstimates) return std::nullopt;
    return 54;
  }
};

struct Table {
  std::shared_ptr<Numbers> numbers;
  std::shared_ptr<ui::TableView> view = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 812));
  Table(int64_t rows, Heights heights, bool atEnd = false) : numbers(std::make_shared<Numbers>(rows, heights)) {
    view->registerClass<ui::TableViewCell>("row");
    switch (heights) {
      case Heights::Estimated:
        view->setRowHeight(54);
        view->setEstimatedRowHeight(54);
        break;
      case Heights::Fixed: view->setRowHeight(54); break;
      case Heights::SelfSizing:
        view->setRowHeight(ui::kTableViewAutomaticDimension);
        view->setEstimatedRowHeight(54);
        break;
      case Heights::Delegate:
      case Heights::Uneven:
      case Heights::RowEstimates: break;
    }
    view->setDataSource(numbers);
    view->setDelegate(numbers);
    view->layoutIfNeeded();
    if (atEnd) {
      view->setContentOffset({0, view->maxContentOffset().y});
      view->layoutIfNeeded();
    }
  }
  void reload() {
    view->reloadData();
    view->layoutIfNeeded();
    benchmark::DoNotOptimize(view->contentSize());
  }
};

void BM_FullReloadHundredThousandAgainstHundredRows(benchmark::State& state, Heights heights) {
  Table small(100, heights), large(100000, heights);
  bench::runInterleaved(
      state, [&] { large.reload(); }, [&] { small.reload(); },
      {.subjectNs = "rows_100000_ns", .baselineNs = "rows_100_ns", .ratio = "ratio"}, 4);
}
// The same reload with the view at the end of the list (a history read to its newest row): the
// view then stands on the last of the 100,000 rows, all asked at the load.
void BM_FullReloadAtTheEndHundredThousandAgainstHundredRows(benchmark::State& state) {
  Table small(100, Heights::Uneven, true), large(100000, Heights::Uneven, true);
  bench::runInterleaved(
      state, [&] { large.reload(); }, [&] { small.reload(); },
      {.subjectNs = "rows_100000_ns", .baselineNs = "rows_100_ns", .ratio = "ratio"}, 4);
}
// The reload of 100,000 rows with delegate heights against the delegate asked for each of them;
// the content height must come out exact, or the figure means nothing.
void BM_DelegateHeightsReloadAgainstAskingTheDelegate(benchmark::State& state, Heights heights) {
  Table table(100000, heights);
  ui::TableView& view = *table.view;
  // Asked through the delegate's interface, as the table asks it.
  ui::TableViewDelegate* delegate = table.numbers.get();
  benchmark::DoNotOptimize(delegate);
  const int64_t rows = table.numbers->rows;
  double exact = 0;
  for (int64_t r = 0; r < rows; ++r) exact += delegate->heightForRowAtIndexPath(view, {0, r}).value_or(54);
  if (view.contentSize().height != exact) {
    state.SkipWithError("the content height is not the rows' heights");
    return;
  }
  bench::runInterleaved(
      state, [&] { table.reload(); },
      [&] {
        double sum = 0;
        for (int64_t r = 0; r < rows; ++r) sum += delegate->heightForRowAtIndexPath(view, {0, r}).value_or(54);
        benchmark::DoNotOptimize(sum);
      },
      {.subjectNs = "reload_ns", .baselineNs = "asking_ns", .ratio = "ratio"}, 4);
}
BENCHMARK(BM_FullReloadAtTheEndHundredThousandAgainstHundredRows)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullReloadHundredThousandAgainstHundredRows, estimated, Heights::Estimated)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullReloadHundredThousandAgainstHundredRows, row_estimates, Heights::RowEstimates)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullReloadHundredThousandAgainstHundredRows, self_sizing, Heights::SelfSizing)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DelegateHeightsReloadAgainstAskingTheDelegate, delegate_heights, Heights::Delegate)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DelegateHeightsReloadAgainstAskingTheDelegate, uneven_delegate_heights, Heights::Uneven)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DelegateHeightsReloadAgainstAskingTheDelegate, fixed_height, Heights::Fixed)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
