// Drawing that follows damage, each against its baseline measured in the same run, as a ratio:
// (1) a price tick on a 15-row visible list, drawn as a host draws a frame (the whole window's
// picture kept, only the damaged part redrawn), against repainting the whole window per tick;
// (1b) the same tick frame against a full reload of the list drawn the same way, the two timed in
// alternating slices of thread CPU time (the aim: the tick at least 20 times cheaper);
// (2) the texts of a 500-candle chart frame (price and volume axes, date titles, latest-price box
// and tag, high and low marks) drawn with the text layout cache, against a new layout per text.

#include "Interleaved.h"

#include "Host/HeadlessHost.h"
#include "Host/SampleScreen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/FrameRenderer.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/TableView.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string price(int64_t tick) {
  char text[16];
  std::snprintf(text, sizeof text, "1.%05d", int(8000 + tick % 1000));
  return text;
}

// The sample screen in a headless window, its quote list fifteen rows to the screen, laid out.
struct QuoteWindow {
  host::HeadlessHost host;
  host::SampleScreen screen = host::makeSampleScreen();
  QuoteWindow() {
    host.show(screen.root);
    table().setRowHeight(std::floor(table().bounds().height() / 15));
    window().layoutIfNeeded();
  }
  ui::TableView& table() { return *screen.quotes->tableView(); }
  ui::Window& window() { return *host.window(); }
};

void BM_PriceTickFrameAgainstFullWindowRepaint(benchmark::State& state) {
  QuoteWindow sample;
  auto& screen = sample.screen;
  auto& table = sample.table();
  ui::Window& window = sample.window();
  constexpr double kScale = 2;

  // Baseline: the window's picture painted again whole on every tick.
  ui::ImageContext picture(window.bounds().size, kScale);
  constexpr int kBaselineRuns = 30;
  auto start = Clock::now();
  for (int i = 0; i < kBaselineRuns; ++i) {
    screen.quotes->updatePrice(3, price(i));
    cairo_t* cr = picture.cairo();
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    ui::drawViewTree(window, cr);
  }
  const double full = secondsSince(start) / kBaselineRuns;

  ui::FrameRenderer frames(window, kScale);
  frames.renderFrame();
  int64_t n = 0;
  double damaged = 0;
  start = Clock::now();
  for (auto _ : state) {
    screen.quotes->updatePrice(3, price(kBaselineRuns + n++));
    damaged += frames.renderFrame().area();
  }
  const double tick = secondsSince(start) / double(std::max<int64_t>(n, 1));
  state.counters["visible_rows"] = double(table.visibleCells().size());
  state.counters["damaged_points"] = damaged / double(std::max<int64_t>(n, 1));
  state.counters["tick_frame_us"] = tick * 1e6;
  state.counters["full_repaint_us"] = full * 1e6;
  state.counters["full_repaint_to_tick_frame"] = full / tick;
}
BENCHMARK(BM_PriceTickFrameAgainstFullWindowRepaint);

void BM_PriceTickFrameAgainstFullReloadFrame(benchmark::State& state) {
  QuoteWindow sample;
  auto& screen = sample.screen;
  auto& table = sample.table();
  ui::Window& window = sample.window();
  ui::FrameRenderer frames(window, 2);
  frames.renderFrame();
  int64_t n = 0;
  bench::runInterleaved(
      state,
      [&] {
        screen.quotes->updatePrice(3, price(n++));
        benchmark::DoNotOptimize(frames.renderFrame().area());
      },
      [&] {
        table.reloadData();
        benchmark::DoNotOptimize(frames.renderFrame().area());
      },
      {"tick_frame_ns", "full_reload_frame_ns", "tick_to_reload"}, 4);
  state.counters["visible_rows"] = double(table.visibleCells().size());
  state.counters["reload_to_tick"] = 1 / state.counters["tick_to_reload"];
}
BENCHMARK(BM_PriceTickFrameAgainstFullReloadFrame);

// One frame of a chart's text canvas: what the axes, the date titles and the price marks draw.
struct ChartTexts {
  struct Text {
    std::string text;
    ui::Rect into;
    ui::TextStyle style;
  };
  std::vector<Text> texts;

  explicit ChartTexts(int64_t tick) {
    ui::TextStyle axis, box, tag;
    axis.font = box.font = tag.font = ui::Font::numberFont(9);
    axis.color = ui::Color::rgb255(150, 155, 165);
    box.color = ui::Color::whiteColor();
    tag.color = ui::Color::rgb255(40, 170, 90);
    constexpr int kCandles = 500, kAxisSplit = 4;
    for (int i = 1; i <= kAxisSplit; ++i) texts.push_back({price(900 - i * 150), {325, 40.0 * i, 50, 12}, axis});
    for (int i = 1; i <= 2; ++i)
      texts.push_back({std::to_string(120 * i) + ".00万手", {325, 200 + 20.0 * i, 50, 12}, axis});
    // Day bars: a title every 8 bars, "MM/dd".
    for (int i = 0; i < kCandles; i += 8) {
      char title[8];
      std::snprintf(title, sizeof title, "%02d/%02d", 1 + i / 240 % 12, 1 + i / 8 % 28);
      texts.push_back({title, {i * 0.65, 186, 30, 12}, axis});
    }
    texts.push_back({price(tick), {325, 90, 50, 12}, box});
    texts.push_back({"Current", {5, 90, 40, 12}, tag});
    texts.push_back({"←" + price(999), {120, 15, 60, 12}, axis});
    texts.push_back({price(1) + "→", {240, 170, 60, 12}, axis});
  }
};

void BM_ChartFrameTextsCachedAgainstFreshLayouts(benchmark::State& state) {
  ui::ImageContext picture({375, 200}, 2);
  ui::Canvas& canvas = picture.canvas();
  size_t perFrame = 0;

  // Baseline: a new layout for every text of every frame.
  constexpr int kBaselineFrames = 40;
  auto start = Clock::now();
  for (int f = 0; f < kBaselineFrames; ++f) {
    ChartTexts frame(f);
    perFrame = frame.texts.size();
    for (const auto& t : frame.texts) {
      ui::TextLayout layout(ui::AttributedString(t.text), t.style, t.into.width());
      canvas.drawTextLayout(layout, t.into.origin);
    }
  }
  const double fresh = secondsSince(start) / kBaselineFrames;

  int64_t n = 0;
  start = Clock::now();
  for (auto _ : state) {
    ChartTexts frame(kBaselineFrames + n++);  // the latest price is new every frame
    for (const auto& t : frame.texts) canvas.drawText(ui::AttributedString(t.text), t.into, t.style);
  }
  const double cached = secondsSince(start) / double(std::max<int64_t>(n, 1));
  state.counters["texts_per_frame"] = double(perFrame);
  state.counters["cached_frame_us"] = cached * 1e6;
  state.counters["fresh_frame_us"] = fresh * 1e6;
  state.counters["fresh_to_cached"] = fresh / cached;
}
BENCHMARK(BM_ChartFrameTextsCachedAgainstFreshLayouts);

}  // namespace

BENCHMARK_MAIN();
