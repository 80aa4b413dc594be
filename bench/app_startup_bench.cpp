// Start-up: from the launch call to the first rendered frame of the root tab bar (launch steps,
// hand-over, service start, route table, one render of the window), against the least any first
// frame costs: a window with one plain screen, rendered once. Reported as the ratio of the two,
// measured in the same run. The back end is a closed loopback port, so requests fail at once and
// stay off the main thread as they do in the application.

#include "AppDelegate.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "Foundation/Folders.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Application/Window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

double firstFrameOfPlainWindow() {
  auto window = std::make_shared<ui::Window>();
  window->setRootViewController(std::make_shared<OVPlaceholderController>("Home"));
  window->makeKeyAndVisible();
  foundation::RunLoop::main().runPending();
  const auto start = Clock::now();
  benchmark::DoNotOptimize(ui::renderView(*window, 2));
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_LaunchToFirstRootFrameAgainstPlainWindow(benchmark::State& state) {
  ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
  ::setenv("VUVUZ_SOCKET_URL", "ws://127.0.0.1:9", 1);
  const auto root = std::filesystem::temp_directory_path() / "vuvuz-startup-bench";
  std::filesystem::create_directories(root);
  foundation::Folders::setDataRoot(root);

  constexpr int kBaselineRuns = 20;
  double plain = 0;
  for (int i = 0; i < kBaselineRuns; ++i) plain += firstFrameOfPlainWindow();
  plain /= kBaselineRuns;

  int64_t n = 0;
  double total = 0;
  for (auto _ : state) {
    auto& application = ui::Application::sharedApplication();
    application.resetForTesting();
    auto delegate = AppDelegate::create();
    application.setDelegate(delegate);
    const auto start = Clock::now();
    application.launch();
    foundation::RunLoop::main().runPending();
    benchmark::DoNotOptimize(ui::renderView(*delegate->window(), 2));
    total += std::chrono::duration<double>(Clock::now() - start).count();
    ++n;
  }
  const double launch = total / double(std::max<int64_t>(n, 1));
  state.counters["launch_ms"] = launch * 1e3;
  state.counters["plain_window_ms"] = plain * 1e3;
  state.counters["launch_to_plain"] = launch / plain;
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_LaunchToFirstRootFrameAgainstPlainWindow)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
