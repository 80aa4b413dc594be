// Relayout of a 50-row screen built from constraints (rows stacked edge to edge, each a name and
// description on the left, two price boxes and a change label on the right) after the screen's
// width changes, with the window-wide incremental engine against the direct per-superview resolver
// it replaced (kept under bench/baseline). Both screens are laid out in the same loop, one after the
// other, so the ratio compares like with like.

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "baseline/DirectResolver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using A = ui::LayoutAttribute;

// A container laid out by the old resolver.
class BaselineView : public ui::View {
 public:
  void layoutSubviews() override { ui::baseline::resolveConstraints(*this); }
};

template <class Container>
ui::ViewPtr makeScreen(int rows) {
  auto root = std::static_pointer_cast<ui::View>(std::make_shared<Container>());
  root->setFrame({0, 0, 375, 60.0 * rows});
  ui::ViewPtr previous;
  for (int i = 0; i < rows; ++i) {
    auto row = std::static_pointer_cast<ui::View>(std::make_shared<Container>());
    root->addSubview(row);
    ui::makeConstraints(*row, [&](ui::ConstraintMaker& m) {
      m.left().right().equalTo(root);
      if (previous) m.top().equalTo(ui::anchor(previous, A::Bottom));
      else m.top().equalTo(root);
      m.height().equalTo(60);
    });
    auto label = [&](const std::string& text) {
      auto l = std::make_shared<ui::Label>();
      l->setText(text);
      row->addSubview(l);
      return l;
    };
    auto name = label("SYM" + std::to_string(i)), desc = label("Symbol number " + std::to_string(i));
    auto ask = label("1.08512"), bid = label("1.08497"), change = label("+0.12%");
    ui::makeConstraints(*ask, [&](ui::ConstraintMaker& m) {
      m.right().equalTo(row).offset(-15);
      m.width().equalTo(75);
      m.centerY().equalTo(row);
    });
    ui::makeConstraints(*bid, [&](ui::ConstraintMaker& m) {
      m.right().equalTo(ui::anchor(ask, A::Left)).offset(-10);
      m.width().equalTo(ask);
      m.centerY().equalTo(ask);
    });
    ui::makeConstraints(*change, [&](ui::ConstraintMaker& m) {
      m.right().equalTo(ui::anchor(bid, A::Left)).offset(-10);
      m.centerY().equalTo(row);
    });
    ui::makeConstraints(*name, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(row).offset(15);
      m.top().equalTo(row).offset(10);
      m.right().lessThanOrEqualTo(ui::anchor(change, A::Left)).offset(-10);
    });
    ui::makeConstraints(*desc, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(name);
      m.top().equalTo(ui::anchor(name, A::Bottom)).offset(2);
      m.right().lessThanOrEqualTo(ui::anchor(change, A::Left)).offset(-10);
    });
    previous = row;
  }
  root->layoutIfNeeded();
  return root;
}

double relayoutSeconds(ui::View& root, double width) {
  auto start = Clock::now();
  root.setFrame({0, 0, width, root.bounds().size.height});
  root.layoutIfNeeded();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_RelayoutFiftyRowsAgainstDirectResolver(benchmark::State& state) {
  auto engine = makeScreen<ui::View>(50);
  auto baseline = makeScreen<BaselineView>(50);
  double subject = 0, base = 0;
  int64_t n = 0;
  for (auto _ : state) {
    const double width = n % 2 ? 375 : 414;
    base += relayoutSeconds(*baseline, width);
    subject += relayoutSeconds(*engine, width);
    ++n;
  }
  state.counters["engine_us"] = subject / double(n) * 1e6;
  state.counters["direct_us"] = base / double(n) * 1e6;
  state.counters["ratio"] = subject / base;
}
BENCHMARK(BM_RelayoutFiftyRowsAgainstDirectResolver)->Unit(benchmark::kMicrosecond);

// The first layout of a freshly built screen, for the record (the engine builds its tableau here).
void BM_FirstLayoutFiftyRowsAgainstDirectResolver(benchmark::State& state) {
  double subject = 0, base = 0;
  int64_t n = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(makeScreen<BaselineView>(50));
    auto middle = Clock::now();
    benchmark::DoNotOptimize(makeScreen<ui::View>(50));
    subject += std::chrono::duration<double>(Clock::now() - middle).count();
    base += std::chrono::duration<double>(middle - start).count();
    ++n;
  }
  state.counters["ratio"] = subject / base;
}
BENCHMARK(BM_FirstLayoutFiftyRowsAgainstDirectResolver)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
