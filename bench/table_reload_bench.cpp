// A full reload of a table of 100,000 rows against one of 100 rows, for each way the screens
// give their rows' heights: both tables show the same 15 rows on screen, the two reloads timed in
// alternating slices of one run, as a ratio. Only the rows that show should cost anything.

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
// end's place needs every row's height, so this one asks all 100,000.
void BM_FullReloadAtTheEndHundredThousandAgainstHundredRows(benchmark::State& state) {
  Table small(100, Heights::Uneven, true), large(100000, Heights::Uneven, true);
  bench::runInterleaved(
      state, [&] { large.reload(); }, [&] { small.reload(); },
      {.subjectNs = "rows_100000_ns", .baselineNs = "rows_100_ns", .ratio = "ratio"}, 4);
}
BENCHMARK(BM_FullReloadAtTheEndHundredThousandAgainstHundredRows)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullReloadHundredThousandAgainstHundredRows, estimated, Heights::Estimated)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullReloadHundredThousandAgainstHundredRows, delegate_heights, Heights::Delegate)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullReloadHundredThousandAgainstHundredRows, uneven_delegate_heights, Heights::Uneven)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullReloadHundredThousandAgainstHundredRows, fixed_height, Heights::Fixed)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullReloadHundredThousandAgainstHundredRows, row_estimates, Heights::RowEstimates)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullReloadHundredThousandAgainstHundredRows, self_sizing, Heights::SelfSizing)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
