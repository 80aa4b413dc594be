// Cold start: a new process, from exec to the first rendered frame of the root tab bar (dynamic
// loading, static set-up, launch steps, hand-over, service start, route table, one render of the
// window), against a new process of the same program that renders a window with one plain screen
// once: the least any first frame costs. The two run alternately, 20 processes each; reported are
// the medians, their ratio, and the largest peak memory of either. The back end is a closed
// loopback port, so requests fail at once and stay off the main thread as they do in the
// application. The children are this program, run again with --startup-child.

#include "APP/AppDelegate.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "Foundation/Folders.h"
#include "Foundation/Log.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kProcesses = 20;
constexpr int kReadyFd = 3;  // where a child tells that its first frame is drawn
constexpr const char* kChildFlag = "--startup-child=";
constexpr const char* kDataRootVariable = "VUVUZ_STARTUP_BENCH_DATA_ROOT";

// In the child ---

void tellFirstFrame() {
  const char done = 1;
  [[maybe_unused]] const auto written = ::write(kReadyFd, &done, 1);
  ::_exit(0);  // what a start costs ends here; tearing down is not part of it
}

[[noreturn]] void runApplicationToFirstFrame() {
  foundation::setupLogging();
  foundation::Folders::setDataRoot(std::getenv(kDataRootVariable));
  auto& application = ui::Application::sharedApplication();
  auto delegate = AppDelegate::create();
  application.setDelegate(delegate);
  application.launch();
  foundation::RunLoop::main().runPending();
  benchmark::DoNotOptimize(ui::renderView(*delegate->window(), 2));
  tellFirstFrame();
  std::abort();
}

[[noreturn]] void runPlainWindowToFirstFrame() {
  foundation::Folders::setDataRoot(std::getenv(kDataRootVariable));
  auto window = std::make_shared<ui::Window>();
  window->setRootViewController(std::make_shared<OVPlaceholderController>("Home"));
  window->makeKeyAndVisible();
  foundation::RunLoop::main().runPending();
  benchmark::DoNotOptimize(ui::renderView(*window, 2));
  tellFirstFrame();
  std::abort();
}

// In the parent ---

struct ColdStart {
  double milliseconds = 0;
  double peakMiB = 0;
};

// One child from exec to its first frame; none when it did not get there.
std::optional<ColdStart> coldStart(const std::string& mode) {
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ready[1], kReadyFd);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string flag = kChildFlag + mode;
  char program[] = "/proc/self/exe";
  std::vector<char*> argv{program, const_cast<char*>(flag.c_str()), nullptr};
  pid_t child = 0;
  const auto start = Clock::now();
  const int spawned = posix_spawn(&child, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ready[1]);
  char byte = 0;
  const bool drew = spawned == 0 && ::read(ready[0], &byte, 1) == 1;
  const auto drawn = Clock::now();
  ::close(ready[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  if (!drew || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return ColdStart{std::chrono::duration<double, std::milli>(drawn - start).count(), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_ColdExecToFirstRootFrameAgainstPlainWindow(benchmark::State& state) {
  ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
  ::setenv("VUVUZ_SOCKET_URL", "ws://127.0.0.1:9", 1);
  const auto root = std::filesystem::temp_directory_path() / ("vuvuz-startup-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  ::setenv(kDataRootVariable, root.c_str(), 1);

  std::vector<double> launch, plain, peak, plainPeak;
  for (auto _ : state) {
    // A first start writes what later ones read (the device identifier): not counted.
    if (!coldStart("app")) {
      state.SkipWithError("the application did not reach its first frame");
      break;
    }
    for (int i = 0; i < kProcesses; ++i) {
      const auto app = coldStart("app");
      const auto bare = coldStart("plain");
      if (!app || !bare) {
        state.SkipWithError("a child did not reach its first frame");
        break;
      }
      launch.push_back(app->milliseconds);
      plain.push_back(bare->milliseconds);
      peak.push_back(app->peakMiB);
      plainPeak.push_back(bare->peakMiB);
    }
  }
  std::filesystem::remove_all(root);
  if (launch.empty()) return;
  state.counters["launch_ms_median"] = median(launch);
  state.counters["plain_window_ms_median"] = median(plain);
  state.counters["launch_to_plain"] = median(launch) / median(plain);
  state.counters["launch_peak_MiB_max"] = *std::max_element(peak.begin(), peak.end());
  state.counters["launch_peak_MiB_median"] = median(peak);
  state.counters["plain_peak_MiB_median"] = median(plainPeak);
}
BENCHMARK(BM_ColdExecToFirstRootFrameAgainstPlainWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0) {
    const std::string mode = argv[1] + std::strlen(kChildFlag);
    if (mode == "app") runApplicationToFirstFrame();
    if (mode == "plain") runPlainWindowToFirstFrame();
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
