// A tab switch, out and back, drawn as the window shows it (scale 1, as the desktop window on this
// machine): two tabs of 40 rows built from constraints against the same two tabs placed by frames.
// Each tab holds what the real tabs hold: bundle banners of its own at its top (about 1 MiB of
// pixels on screen at that scale, as much as the decoded-picture cache keeps of pictures no view
// draws, so returning to a tab decodes some of them again) and a flag
// in every row, with rows whose symbol text is bounded by the prices beside it. A tab out of the
// window sets its layout rows aside in the solver and gives back its labels' laid-out text and its
// pictures' pixels, so both kinds lay their labels out again on return and draw their pictures
// again, and the constrained one puts its rows back; the ratio is the price of those rows on a
// switch (setting them aside and putting them back). Both are timed in alternating slices of
// thread CPU time.

#include "Interleaved.h"

#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using A = ui::LayoutAttribute;

constexpr int kRows = 40;

// Each tab's banners (heights in points at scale 1), its own as on the real tabs, and the rows' flags.
struct Banner {
  const char* name;
  double height;
};
const std::vector<Banner> kBanners[] = {
    {{"icon_trade_bg", 216}, {"icon_trade_unlogin_bg", 240}, {"first_deposit_topbg", 260}},
    {{"icon_account_none_bg", 211}, {"zud_me_header_bg", 200}, {"first_deposit_topbg_activity", 260}, {"icon_login_header_bg", 160}}};
constexpr const char* kFlags[] = {"EU", "GB", "AU", "CA", "CN", "DE"};

std::shared_ptr<ui::ImageView> picture(ui::View& parent, const char* name) {
  auto view = std::make_shared<ui::ImageView>(ui::Image::named(name));
  parent.addSubview(view);
  return view;
}

std::shared_ptr<ui::Label> label(ui::View& row, const std::string& text) {
  auto l = std::make_shared<ui::Label>();
  l->setText(text);
  row.addSubview(l);
  return l;
}

// Rows of a symbol, its name and a price, placed by constraints or by frames.
class RowsScreen : public ui::ViewController {
 public:
  RowsScreen(bool constrained, std::size_t tab) : constrained_(constrained), tab_(tab) {}

 protected:
  void loadView() override {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    ui::ViewPtr above;
    double top = 0;
    for (const Banner& b : kBanners[tab_]) {
      auto banner = picture(*root, b.name);
      if (!constrained_) {
        banner->setFrame({0, top, 375, b.height});
      } else {
        ui::makeConstraints(*banner, [&](ui::ConstraintMaker& m) {
          m.left().right().equalTo(0);
          m.top().equalTo(above ? ui::anchor(above, A::Bottom) : ui::anchor(root, A::Top));
          m.height().equalTo(b.height);
        });
      }
      top += b.height;
      above = banner;
    }
    for (int i = 0; i < kRows; ++i) {
      auto row = std::make_shared<ui::View>();
      root->addSubview(row);
      auto flag = picture(*row, kFlags[i % std::size(kFlags)]);
      auto symbol = label(*row, "SYM" + std::to_string(i)), name = label(*row, "Symbol number " + std::to_string(i));
      auto bid = label(*row, "1.08497"), ask = label(*row, "1.08512");
      if (!constrained_) {
        row->setFrame({0, top + 60.0 * i, 375, 60});
        flag->setFrame({15, 17, 26, 26});
        symbol->setFrame({51, 10, 139, 20});
        name->setFrame({51, 32, 139, 18});
        bid->setFrame({200, 20, 75, 20});
        ask->setFrame({285, 20, 75, 20});
        continue;
      }
      ui::makeConstraints(*row, [&](ui::ConstraintMaker& m) {
        m.left().right().equalTo(0);
        m.top().equalTo(ui::anchor(above, A::Bottom));
        m.height().equalTo(60);
      });
      ui::makeConstraints(*flag, [&](ui::ConstraintMaker& m) {
        m.left().equalTo(15);
        m.width().height().equalTo(26);
        m.centerY().equalTo(0);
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
        m.left().equalTo(ui::anchor(flag, A::Right)).offset(10);
        m.top().equalTo(10);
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
  std::size_t tab_;
};

struct Tabs {
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect{0, 0, 375, 812});
  std::shared_ptr<ui::TabBarController> tabs = std::make_shared<ui::TabBarController>();
  explicit Tabs(bool constrained) {
    tabs->setViewControllers({std::make_shared<RowsScreen>(constrained, 0), std::make_shared<RowsScreen>(constrained, 1)});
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
