// Scrolling the analysis list: 200 self-sized analysis rows (each measured from its wrapping text
// the first time it shows) against the same scroll over 200 rows of the same cell at a fixed
// height, measured in the same run and reported as a ratio per frame.

#include "HOME/ML/OVHomeAnalyze.h"
#include "HOME/VW/OVAnalyzeCell.h"
#include "UIKit/Lists/TableView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRows = 200;

struct Posts : ui::TableViewDataSource {
  std::vector<std::shared_ptr<OVHomeAnalyze>> posts;
  Posts() {
    const std::string words = "Buyers defend the overnight low while sellers wait above the weekly pivot. ";
    for (int i = 0; i < kRows; ++i) {
      auto p = std::make_shared<OVHomeAnalyze>();
      p->name = i % 2 ? "XAUUSD" : "EURUSD";
      p->predictDirection = i % 3 ? "UP" : "DOWN";
      p->createTime = std::to_string(1700000000000LL + i * 3600000LL);
      for (int k = 0; k <= i % 4; ++k) p->content += words;
      p->support = i;
      p->pageviews = 100 + i;
      posts.push_back(std::move(p));
    }
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return kRows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& p) override {
    auto cell = std::static_pointer_cast<OVAnalyzeCell>(t.dequeueReusableCellWithIdentifier(OVAnalyzeCell::cellID(), p));
    cell->setModel(posts[size_t(p.row)]);
    return cell;
  }
};

// Seconds per frame of one pass down the whole list in 7-point steps.
double scrollFrameSeconds(bool selfSized) {
  auto posts = std::make_shared<Posts>();
  auto table = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 812));
  table->registerClass<OVAnalyzeCell>(OVAnalyzeCell::cellID());
  table->setRowHeight(selfSized ? ui::kTableViewAutomaticDimension : 175);
  if (selfSized) table->setEstimatedRowHeight(175);
  table->setDataSource(posts);
  table->layoutIfNeeded();
  int64_t frames = 0;
  auto start = Clock::now();
  for (double y = 0; y < table->maxContentOffset().y; y += 7, ++frames) {
    table->setContentOffset({0, y});
    table->layoutIfNeeded();
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / double(std::max<int64_t>(frames, 1));
}

void BM_SelfSizedAnalysisRowsAgainstFixedRows(benchmark::State& state) {
  double selfSized = 0, fixed = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    selfSized += scrollFrameSeconds(true);
    fixed += scrollFrameSeconds(false);
    ++runs;
  }
  const double n = double(std::max<int64_t>(runs, 1));
  state.counters["self_sized_frame_us"] = selfSized / n * 1e6;
  state.counters["fixed_frame_us"] = fixed / n * 1e6;
  state.counters["self_sized_to_fixed"] = selfSized / std::max(fixed, 1e-12);
}
BENCHMARK(BM_SelfSizedAnalysisRowsAgainstFixedRows)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
