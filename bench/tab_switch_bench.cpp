// A tab switch, out and back, drawn as the window shows it: two tabs of 40 rows built from
// constraints against the same two tabs placed by frames. A tab out of the window gives its layout
// rows back to the solver and its labels' laid-out text, so both kinds lay their labels out again
// on return, and the constrained one adds its rows again; the ratio is the price of those rows on
// a switch (taking them out and putting them back). Both are timed in alternating slices of
// thread CPU time.

#include "Interleaved.h"

#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using A = ui::LayoutAttribute;

constexpr int kRows = 40;

std::shared_ptr<ui::Label> label(ui::View& row, const std::string& text) {
  auto l = std::make_shared<ui::Label>();
  l->setText(text);
  row.addSubview(l);
  return l;
}

// Rows of a symbol, its name and a price, placed by constraints or by frames.
class RowsScreen : public ui::ViewController {
 public:
  explicit RowsScreen(bool constrained) : constrained_(constrained) {}

 protected:
  void loadView() override {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    ui::ViewPtr above;
    for (int i = 0; i < kRows; ++i) {
      auto row = std::make_shared<ui::View>();
      root->addSubview(row);
      auto symbol = label(*row, "SYM" + std::to_string(i)), name = label(*row, "Symbol number " + std::to_string(i));
      auto bid = label(*row, "1.08497"), ask = label(*row, "1.08512");
      if (!constrained_) {
        row->setFrame({0, 60.0 * i, 375, 60});
        symbol->setFrame({15, 10, 150, 20});
        name->setFrame({15, 32, 150, 18});
        bid->setFrame({200, 20, 75, 20});
        ask->setFrame({285, 20, 75, 20});
        continue;
      }
      ui::makeConstraints(*row, [&](ui::ConstraintMaker& m) {
        m.left().right().equalTo(0);
        m.top().equalTo(above ? ui::anchor(above, A::Bottom) : ui::anchor(root, A::Top));
        m.height().equalTo(60);
      });
      ui::makeConstraints(*ask, [&](ui::ConstraintMaker& m) {
        m.right().equalTo(-15);
        m.width().equalTo(75);
        m.centerY().equalTo(0);
      });
      ui::makeConstraints(*bid, [&](ui::ConstraintMaker& m) {
        m.right().equalTo(ui::anchor(ask, A::Left)).offset(-10);
        m.width().equalTo(ask);
        m.centerY().equalTo(ask);
      });
      ui::makeConstraints(*symbol, [&](ui::ConstraintMaker& m) {
        m.left().top().equalTo(15);
        m.right().lessThanOrEqualTo(ui::anchor(bid, A::Left)).offset(-10);
      });
      ui::makeConstraints(*name, [&](ui::ConstraintMaker& m) {
        m.left().equalTo(ui::anchor(symbol, A::Left));
        m.top().equalTo(ui::anchor(symbol, A::Bottom)).offset(2);
      });
      above = row;
    }
    setView(root);
  }

 private:
  bool constrained_;
};

struct Tabs {
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect{0, 0, 375, 812});
  std::shared_ptr<ui::TabBarController> tabs = std::make_shared<ui::TabBarController>();
  explicit Tabs(bool constrained) {
    tabs->setViewControllers({std::make_shared<RowsScreen>(constrained), std::make_shared<RowsScreen>(constrained)});
    window->setRootViewController(tabs);
    tabs->setSelectedIndex(1);
    show();
    tabs->setSelectedIndex(0);
    show();
  }
  void show() {
    window->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderView(*window, 1));
  }
  void switchOutAndBack() {
    tabs->setSelectedIndex(1);
    show();
    tabs->setSelectedIndex(0);
    show();
  }
};

void BM_TabSwitchConstrainedAgainstFramed(benchmark::State& state) {
  Tabs constrained(true), framed(false);
  bench::runInterleaved(
      state, [&] { constrained.switchOutAndBack(); }, [&] { framed.switchOutAndBack(); },
      {"constrained_ns", "framed_ns", "x_framed"}, 4);
}
BENCHMARK(BM_TabSwitchConstrainedAgainstFramed);

}  // namespace

BENCHMARK_MAIN();
