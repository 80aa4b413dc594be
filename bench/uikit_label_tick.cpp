// A price tick on one label of a row: new text, layout, and drawing that label only, against
// building, laying out and drawing the whole row again (what a reload would cost). Reported as
// the ratio of the two, measured in the same run.

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Drawing/Render.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Row {
  ui::ViewPtr container = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 60});
  std::vector<std::shared_ptr<ui::Label>> labels;

  Row() {
    ui::ViewPtr previous;
    for (int i = 0; i < 8; ++i) {
      auto label = std::make_shared<ui::Label>();
      label->setText("1.0" + std::to_string(8500 + i));
      label->setFont(ui::Font::systemFont(i % 2 ? 12 : 16));
      label->setAdjustsFontSizeToFitWidth(true);
      container->addSubview(label);
      ui::makeConstraints(*label, [&](ui::ConstraintMaker& m) {
        if (previous) m.left().equalTo(ui::anchor(previous, ui::LayoutAttribute::Right)).offset(4);
        else m.left().equalTo(container).offset(15);
        m.width().equalTo(40);
        m.centerY().equalTo(container);
      });
      labels.push_back(label);
      previous = label;
    }
    container->layoutIfNeeded();
  }
};

void BM_OneLabelTickAgainstRowRebuild(benchmark::State& state) {
  // Baseline: the full row, built, laid out and drawn.
  constexpr int kBaselineRuns = 40;
  auto start = Clock::now();
  for (int i = 0; i < kBaselineRuns; ++i) {
    Row fresh;
    benchmark::DoNotOptimize(ui::renderView(*fresh.container, 2));
  }
  double rebuild = std::chrono::duration<double>(Clock::now() - start).count() / kBaselineRuns;

  Row row;
  ui::renderView(*row.container, 2);
  const std::string prices[] = {"1.08512", "1.08513"};
  int64_t n = 0;
  start = Clock::now();
  for (auto _ : state) {
    auto& label = row.labels[3];
    label->setText(prices[n++ & 1]);
    row.container->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderView(*label, 2));
  }
  double tick = std::chrono::duration<double>(Clock::now() - start).count() / double(std::max<int64_t>(n, 1));
  state.counters["tick_us"] = tick * 1e6;
  state.counters["rebuild_us"] = rebuild * 1e6;
  state.counters["tick_to_rebuild"] = tick / rebuild;
}
BENCHMARK(BM_OneLabelTickAgainstRowRebuild);

// Drawing a label whose text did not change reuses its layout; the baseline lays out every time.
void BM_CachedLabelDrawAgainstFreshLayout(benchmark::State& state) {
  auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 300, 200});
  label->setNumberOfLines(0);
  label->setText("Quotes arrive many times a second for dozens of symbols, and every tick may touch the screen.");
  constexpr int kBaselineRuns = 200;
  ui::TextStyle style;
  style.numberOfLines = 0;
  auto start = Clock::now();
  for (int i = 0; i < kBaselineRuns; ++i)
    benchmark::DoNotOptimize(ui::TextLayout(ui::AttributedString(label->text()), style, 300).size());
  double fresh = std::chrono::duration<double>(Clock::now() - start).count() / kBaselineRuns;

  int64_t n = 0;
  start = Clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(label->sizeThatFits({300, 0}));
    benchmark::DoNotOptimize(label->lineCount());
    ++n;
  }
  double cached = std::chrono::duration<double>(Clock::now() - start).count() / double(std::max<int64_t>(n, 1));
  state.counters["cached_us"] = cached * 1e6;
  state.counters["fresh_layout_us"] = fresh * 1e6;
  state.counters["cached_to_fresh"] = cached / fresh;
}
BENCHMARK(BM_CachedLabelDrawAgainstFreshLayout);

}  // namespace

BENCHMARK_MAIN();
