// A price tick on one label of a row: new text, layout, and drawing that label only, against
// building, laying out and drawing the whole row again (what a reload would cost). Each subject
// and its baseline run in alternating slices of one run and report the ratio.

#include "Interleaved.h"

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Drawing/Render.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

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
  Row row;
  ui::renderView(*row.container, 2);
  const std::string prices[] = {"1.08512", "1.08513"};
  int64_t n = 0;
  auto tick = [&] {
    auto& label = row.labels[3];
    label->setText(prices[n++ & 1]);
    row.container->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderView(*label, 2));
  };
  // Baseline: the full row, built, laid out and drawn.
  auto rebuild = [] {
    Row fresh;
    benchmark::DoNotOptimize(ui::renderView(*fresh.container, 2));
  };
  bench::runInterleaved(state, tick, rebuild, {"tick_ns", "rebuild_ns", "tick_to_rebuild"}, 4);
}
BENCHMARK(BM_OneLabelTickAgainstRowRebuild);

// Drawing a wrapped label whose text did not change reuses its layout; the baseline draws the same
// label after a change of text, which lays the text out again.
void BM_CachedLabelDrawAgainstFreshLayout(benchmark::State& state) {
  auto makeLabel = [] {
    auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 300, 200});
    label->setNumberOfLines(0);
    label->setText("Quotes arrive many times a second for dozens of symbols, and every tick may touch the screen.");
    return label;
  };
  auto cached = makeLabel(), fresh = makeLabel();
  const std::string texts[] = {"Quotes arrive many times a second for dozens of symbols, and every tick may touch the screen!",
                               "Quotes arrive many times a second for dozens of symbols, and every tick may touch the screen?"};
  int64_t n = 0;
  auto drawCached = [&] { benchmark::DoNotOptimize(ui::renderView(*cached, 2)); };
  auto drawFresh = [&] {
    fresh->setText(texts[n++ & 1]);
    benchmark::DoNotOptimize(ui::renderView(*fresh, 2));
  };
  bench::runInterleaved(state, drawCached, drawFresh, {"cached_ns", "fresh_layout_ns", "cached_to_fresh"}, 4);
}
BENCHMARK(BM_CachedLabelDrawAgainstFreshLayout);

}  // namespace

BENCHMARK_MAIN();
