// One candle-chart frame drawn with the chart kit, as a K-line chart redraws on a scroll step:
// the visible bars scaled, candle and line paths rebuilt, grid and both axes with their texts,
// all painted into a 375 x 300 point canvas at scale 3. Each run prints the frame's cost beside
// the same candle bodies filled by plain Cairo calls into the same bitmap (x_plain_bodies: how
// many times slower), and the frame as a share of a 60 Hz frame (of_16_7ms). Arguments: the
// visible candles (80, the widest window the chart allows, and 500).

#include "Interleaved.h"

#include "CHART/StockChart/KLineIndex/KLineIndexManager.h"
#include "UIKit/Drawing/Render.h"
#include "tests/support/ChartKitFrame.h"
#include "tests/support/IndicatorReference.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>
#include <cairo.h>

namespace {

constexpr double kScale = 3;
constexpr ui::Size kSize{375, 300};

std::vector<std::shared_ptr<KLineData>> barsOf(size_t count) {
  const auto fixture = indicator_reference::makeBars(count);
  std::vector<std::shared_ptr<KLineData>> bars;
  for (size_t i = 0; i < count; ++i) {
    auto bar = std::make_shared<KLineData>();
    bar->openPrice = fixture.records[i].open;
    bar->closePrice = fixture.records[i].close;
    bar->highestPrice = fixture.records[i].high;
    bar->lowestPrice = fixture.records[i].low;
    bar->newvol = static_cast<std::int64_t>(fixture.volume[i]);
    bar->setTime(1700000000000.0 + 3600000.0 * static_cast<double>(i));
    bars.push_back(std::move(bar));
  }
  return bars;
}

// A bitmap of the canvas in pixels, drawn in points.
struct Bitmap {
  Bitmap()
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kSize.width * kScale), int(kSize.height * kScale))),
        cr(cairo_create(surface)) {
    cairo_scale(cr, kScale, kScale);
  }
  ~Bitmap() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void clear() {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_t* surface;
  cairo_t* cr;
};

void BM_ChartFrame(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  auto bars = barsOf(count);
  const auto ma = KLineIndexManager::shareInstans().getMAIndexWith(JsonFromObj(bars), boost::json::array{5, 10, 20, 40}, "close");
  if (!ma) return state.SkipWithError("the MA script did not run");
  const ui::Color colors[] = {ui::Color::rgb255(255, 170, 0), ui::Color::rgb255(60, 120, 255),
                              ui::Color::rgb255(200, 60, 200), ui::Color::rgb255(20, 160, 160)};
  std::vector<chartkit::Series> series;
  int k = 0;
  for (const char* title : {"MA5", "MA10", "MA20", "MA40"}) series.push_back({title, colors[k++], chartkit::seriesOf(*ma, title)});

  chartkit::ChartKitFrame frame(kSize);
  frame.setBars(bars, std::move(series));
  const KZRange window{0, static_cast<std::int64_t>(count)};
  frame.drawWindow(window);
  // The baseline's bodies: the same rectangles, in the candle layer's place.
  std::vector<ui::Rect> rising, falling;
  for (size_t i = 0; i < count; ++i) {
    const ui::Rect body = frame.candles().kShapes()[i].body.offsetBy(0, chartkit::ChartKitFrame::kTop);
    (kzFloatValue(bars[i]->closePrice) >= kzFloatValue(bars[i]->openPrice) ? rising : falling).push_back(body);
  }

  Bitmap bitmap;
  auto subject = [&] {
    bitmap.clear();
    frame.drawWindow(window);
    ui::drawViewTree(*frame.view, bitmap.cr);
    cairo_surface_flush(bitmap.surface);
  };
  auto baseline = [&] {
    bitmap.clear();
    for (const auto* set : {&rising, &falling}) {
      for (const ui::Rect& r : *set) cairo_rectangle(bitmap.cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
      cairo_set_source_rgb(bitmap.cr, set == &rising ? 0.92 : 0.3, set == &rising ? 0.32 : 0.65, 0.3);
      cairo_fill(bitmap.cr);
    }
    cairo_surface_flush(bitmap.surface);
  };
  bench::runInterleaved(state, subject, baseline, {"frame_ns", "bodies_ns", "x_plain_bodies"}, 4);
  state.counters["of_16_7ms"] = state.counters["frame_ns"] / 16.7e6;
}

BENCHMARK(BM_ChartFrame)->Arg(80)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
