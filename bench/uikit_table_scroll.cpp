// The list engine on a 1,000-row table: one scroll step through the viewport, and reloading one
// visible row (the quote-tick path), each against a full reloadData and layout, the two run in
// alternating slices of one run, reported as ratios.

#include "Interleaved.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Lists/TableView.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A quote-like row: a name, a price and a button, placed by hand as cells of that kind are.
class QuoteCell : public ui::TableViewCell {
 public:
  using TableViewCell::TableViewCell;
  std::shared_ptr<ui::Label> name = std::make_shared<ui::Label>(), price = std::make_shared<ui::Label>();
  std::shared_ptr<ui::Button> trade = std::make_shared<ui::Button>();

  void layoutSubviews() override {
    TableViewCell::layoutSubviews();
    const double w = bounds().size.width;
    name->setFrame(ui::Rect(15, 10, w / 2 - 15, 20));
    price->setFrame(ui::Rect(w / 2, 10, w / 2 - 90, 20));
    trade->setFrame(ui::Rect(w - 75, 10, 60, 40));
  }

 protected:
  void buildViews() override {
    TableViewCell::buildViews();
    trade->setTitle("Trade");
    for (const ui::ViewPtr& v : {ui::ViewPtr(name), ui::ViewPtr(price), ui::ViewPtr(trade)}) contentView()->addSubview(v);
  }
};

struct Quotes : ui::TableViewDataSource {
  int64_t tick = 0;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1000; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& p) override {
    auto cell = std::static_pointer_cast<QuoteCell>(t.dequeueReusableCellWithIdentifier("quote", p));
    cell->name->setText("SYM" + std::to_string(p.row));
    cell->price->setText("1.08" + std::to_string(500 + (p.row + tick) % 100));
    return cell;
  }
};

struct Table {
  std::shared_ptr<Quotes> quotes = std::make_shared<Quotes>();
  std::shared_ptr<ui::TableView> view = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 812));
  Table() {
    view->registerClass<QuoteCell>("quote");
    view->setRowHeight(60);
    view->setDataSource(quotes);
    view->layoutIfNeeded();
  }
  // Baseline: everything asked again and laid out.
  void fullReload() {
    view->reloadData();
    view->layoutIfNeeded();
  }
};

void BM_ScrollStepAgainstFullReload(benchmark::State& state) {
  Table table;
  const double end = table.view->maxContentOffset().y;
  double y = 0;
  auto step = [&] {
    y += 7;
    if (y > end) y = 0;
    table.view->setContentOffset({0, y});
    table.view->layoutIfNeeded();
  };
  bench::runInterleaved(state, step, [&] { table.fullReload(); }, {"step_ns", "full_reload_ns", "step_to_reload"}, 8);
  state.counters["cells_made"] = double(table.view->createdCellCount());
}
BENCHMARK(BM_ScrollStepAgainstFullReload);

void BM_OneRowReloadAgainstFullReload(benchmark::State& state) {
  Table table;
  table.view->setContentOffset({0, 30000});
  table.view->layoutIfNeeded();
  const ui::IndexPath row{0, 505};
  auto one = [&] {
    ++table.quotes->tick;
    table.view->reloadRowsAtIndexPaths({row});
    table.view->layoutIfNeeded();
  };
  bench::runInterleaved(state, one, [&] { table.fullReload(); }, {"one_row_ns", "full_reload_ns", "one_row_to_reload"}, 8);
}
BENCHMARK(BM_OneRowReloadAgainstFullReload);

}  // namespace

BENCHMARK_MAIN();
