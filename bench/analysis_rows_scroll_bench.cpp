// Scrolling the analysis list: 200 self-sized analysis rows (each measured from its wrapping text
// the first time it shows) against the same scroll over 200 fixed-height news rows (text and
// thumbnail rows, 112 points), measured in the same run and reported as a ratio per frame.

#include "HOME/ML/OVHomeAnalyze.h"
#include "HOME/ML/OVHomeNews.h"
#include "HOME/VW/OVAnalyzeCell.h"
#include "HOME/VW/OVNewsCell.h"
#include "UIKit/Lists/TableView.h"

#include "TableScroll.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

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

// Every third article has no picture; the pictures stay unloaded, so only layout and text count.
struct Articles : ui::TableViewDataSource {
  std::vector<std::shared_ptr<OVHomeNews>> articles;
  Articles() {
    for (int i = 0; i < kRows; ++i) {
      auto n = std::make_shared<OVHomeNews>();
      n->title = "Gold steadies near its record while the dollar drifts lower ahead of the data";
      n->time = 1700000000000.0 + i * 3600000.0;
      n->support = i;
      n->pageviews = 200 + i;
      articles.push_back(std::move(n));
    }
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return kRows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& p) override {
    const auto& id = p.row % 3 ? OVNewsImageCell::cellID() : OVNewsCell::cellID();
    auto cell = std::static_pointer_cast<OVNewsCell>(t.dequeueReusableCellWithIdentifier(id, p));
    cell->setModel(articles[size_t(p.row)]);
    return cell;
  }
};

// Seconds per frame of one pass down the whole list in 7-point steps: the self-sized analysis
// rows, or the fixed-height news rows.
double scrollFrameSeconds(bool analysis) {
  auto table = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 812));
  std::shared_ptr<ui::TableViewDataSource> source;
  if (analysis) {
    table->registerClass<OVAnalyzeCell>(OVAnalyzeCell::cellID());
    table->setRowHeight(ui::kTableViewAutomaticDimension);
    table->setEstimatedRowHeight(175);
    source = std::make_shared<Posts>();
  } else {
    table->registerClass<OVNewsCell>(OVNewsCell::cellID());
    table->registerClass<OVNewsImageCell>(OVNewsImageCell::cellID());
    table->setRowHeight(OVNewsCell::rowHeight());
    source = std::make_shared<Articles>();
  }
  table->setDataSource(source);
  return tableScrollFrameSeconds(*table);
}

void BM_SelfSizedAnalysisRowsAgainstFixedNewsRows(benchmark::State& state) {
  double selfSized = 0, fixed = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    selfSized += scrollFrameSeconds(true);
    fixed += scrollFrameSeconds(false);
    ++runs;
  }
  const double n = double(std::max<int64_t>(runs, 1));
  state.counters["self_sized_frame_us"] = selfSized / n * 1e6;
  state.counters["news_frame_us"] = fixed / n * 1e6;
  state.counters["analysis_to_news"] = selfSized / std::max(fixed, 1e-12);
}
BENCHMARK(BM_SelfSizedAnalysisRowsAgainstFixedNewsRows)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
