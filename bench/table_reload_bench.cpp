// A full reload of a table whose rows start at an estimated height: 100,000 rows against 100
// rows, both with the same 15 rows on screen and laid out in the same loop, as a ratio. Only the
// rows that show should cost anything.

#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct Numbers : ui::TableViewDataSource {
  int64_t rows;
  explicit Numbers(int64_t n) : rows(n) {}
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return rows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& p) override {
    auto cell = t.dequeueReusableCellWithIdentifier("row", p);
    cell->textLabel()->setText("Row " + std::to_string(p.row));
    return cell;
  }
};

struct Table {
  std::shared_ptr<Numbers> numbers;
  std::shared_ptr<ui::TableView> view = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 812));
  explicit Table(int64_t rows) : numbers(std::make_shared<Numbers>(rows)) {
    view->registerClass<ui::TableViewCell>("row");
    view->setRowHeight(54);
    view->setEstimatedRowHeight(54);
    view->setDataSource(numbers);
    view->layoutIfNeeded();
  }
  double reloadSeconds() {
    auto start = Clock::now();
    view->reloadData();
    view->layoutIfNeeded();
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
};

void BM_FullReloadHundredThousandAgainstHundredRows(benchmark::State& state) {
  Table small(100), large(100000);
  double s = 0, l = 0;
  int64_t n = 0;
  for (auto _ : state) {
    s += small.reloadSeconds();
    l += large.reloadSeconds();
    ++n;
  }
  state.counters["rows_100_us"] = s / double(n) * 1e6;
  state.counters["rows_100000_us"] = l / double(n) * 1e6;
  state.counters["ratio"] = l / s;
}
BENCHMARK(BM_FullReloadHundredThousandAgainstHundredRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
