// One scroll step of the release trend chart: 500 releases (a chart 25,050 points wide in a
// 335-point strip) against the same step with 10, drawn as a frame of the block in the same run
// and reported as a ratio. Only the strip in sight is drawn, so the ratio stays near 1.

#include "IDEALS/CALENDAR/VW/OVApplicationFCDetailLineView.h"
#include "UIKit/Drawing/Render.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::shared_ptr<OVApplicationFCDetailLineView> chartOf(int releases) {
  std::string records = "[";
  for (int i = 0; i < releases; ++i) {
    if (i) records += ",";
    const std::string v = std::to_string(100 + (i * 37) % 50);
    records += R"({"id": )" + std::to_string(i) + R"(, "eventTime": )" + std::to_string(1709471100000LL - i * 2592000000LL) +
               R"(, "actualOriginal": ")" + v + R"(K", "actualNum": ")" + v + R"(", "actualUnit": "K"})";
  }
  auto detail = foundation::modelFromJsonText<OVApplicationFCDetailModel>(R"({"calendarEconomicRecordList": )" + records + "]}");
  return OVApplicationFCDetailLineView::initWithModel(std::make_shared<OVApplicationFCDetailModel>(*detail));
}

// Seconds per scroll step of 7 points back from the right end, each drawn as a frame at scale 3.
double stepSeconds(int releases, int steps) {
  auto block = chartOf(releases);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 375 * 3, 196 * 3);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 3, 3);
  const double maxX = std::max(0.0, block->scrollView->contentSize().width - block->scrollView->bounds().width());
  auto start = Clock::now();
  for (int s = 0; s < steps; ++s) {
    const double x = maxX > 0 ? std::max(0.0, maxX - 7.0 * (s % int(maxX / 7 + 1))) : 0;
    block->scrollView->setContentOffset({x, 0});
    ui::drawViewTree(*block, cr);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / steps;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return seconds;
}

void BM_TrendChartScrollStep500AgainstTen(benchmark::State& state) {
  double many = 0, few = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    many += stepSeconds(500, 30);
    few += stepSeconds(10, 30);
    ++runs;
  }
  const double n = double(std::max<int64_t>(runs, 1));
  state.counters["step_500_us"] = many / n * 1e6;
  state.counters["step_10_us"] = few / n * 1e6;
  state.counters["500_to_10"] = many / std::max(few, 1e-12);
}
BENCHMARK(BM_TrendChartScrollStep500AgainstTen)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
