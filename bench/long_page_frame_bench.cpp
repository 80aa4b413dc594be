// One whole-tree frame of a long page: a scroll view holding 300 laid-out rows (two labels, a
// price and a picture each), 13 of them in sight, against a page holding only those 13 rows.
// Rows below the scroll view's bounds are not drawn, so the two should cost about the same.
// Both are timed in alternating slices of thread CPU time.

#include "Interleaved.h"

#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>

namespace {

constexpr double kRowHeight = 60, kWidth = 375, kHeight = 780;

void addLabel(ui::View& row, ui::Rect frame, const std::string& text) {
  auto l = std::make_shared<ui::Label>();
  l->setFrame(frame);
  l->setText(text);
  row.addSubview(l);
}

std::shared_ptr<ui::View> page(int rows, const ui::ImagePtr& picture) {
  auto root = std::make_shared<ui::View>(ui::Rect{0, 0, kWidth, kHeight});
  root->setBackgroundColor(ui::Color::whiteColor());
  auto scroll = std::make_shared<ui::ScrollView>(root->bounds());
  scroll->setContentSize({kWidth, kRowHeight * rows});
  root->addSubview(scroll);
  for (int i = 0; i < rows; ++i) {
    auto row = std::make_shared<ui::View>(ui::Rect{0, kRowHeight * i, kWidth, kRowHeight});
    auto icon = std::make_shared<ui::ImageView>(picture);
    icon->setFrame({15, 10, 40, 40});
    row->addSubview(icon);
    addLabel(*row, {65, 10, 150, 20}, "SYM" + std::to_string(i));
    addLabel(*row, {65, 32, 150, 18}, "Symbol number " + std::to_string(i));
    addLabel(*row, {260, 20, 100, 20}, "1.08497");
    scroll->addSubview(row);
  }
  root->layoutIfNeeded();
  return root;
}

void BM_LongPageFrameAgainstItsRowsInSight(benchmark::State& state) {
  const auto picture = ui::Image::filled({40, 40}, ui::Color::rgba(0.2, 0.4, 0.8));
  const auto longPage = page(300, picture), shortPage = page(int(kHeight / kRowHeight), picture);
  ui::ImageContext frame({kWidth, kHeight}, 2);
  auto draw = [&](ui::View& root) {
    cairo_t* cr = frame.cairo();
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    ui::drawViewTree(root, cr);
  };
  bench::runInterleaved(
      state, [&] { draw(*longPage); }, [&] { draw(*shortPage); },
      {"long_page_frame_ns", "rows_in_sight_frame_ns", "long_to_in_sight"}, 4);
}
BENCHMARK(BM_LongPageFrameAgainstItsRowsInSight);

}  // namespace

BENCHMARK_MAIN();
