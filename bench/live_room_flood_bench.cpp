// A live room flooded with 100,000 chat messages in 20 seconds (84 pushes in each of 1,200 frames
// at 60 a second), against a quiet room's one push a frame, in the same run: each push and each
// frame (the list's update, layout and drawing) is one main-thread task; "flood_stall_ms" is the
// longest of them in processor time, "flood_frame_ms" the mean frame, "x_quiet" the flood's frame
// over the quiet room's, and "peak_dirty_mb" the most private dirty memory the process held during
// the flood ("start_dirty_mb" as it began).

#include "ScratchDataRoot.h"

#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"
#include "LIVE/VC/OVLiveStreamingChatViewController.h"
#include "UIKit/Animation/DisplayLink.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Application/Window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int kFrames = 1200;
constexpr int kFloodPerFrame = 84;  // 100,800 messages

double privateDirtyMb() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string key;
  double kb = 0, total = 0;
  while (rollup >> key) {
    if (key == "Private_Dirty:" && rollup >> kb) total += kb;
    else rollup.ignore(1 << 10, '\n');
  }
  return total / 1024;
}

struct Figures {
  double longestMs = 0, frameMs = 0, startMb = 0, peakMb = 0;
};

// The calling thread's processor time: waiting for the next frame is no stall.
double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Figures runRoom(int perFrame, const std::string& prefix) {
  auto window = std::make_shared<ui::Window>(ui::Rect{0, 0, 375, 812});
  auto chat = std::make_shared<OVLiveStreamingChatViewController>();
  chat->model = std::make_shared<OVLiveStreamingPlaybackModel>();
  chat->model->id = 7;
  window->setRootViewController(chat);
  window->makeKeyAndVisible();
  chat->view()->setFrame({0, 0, 375, 812});
  window->layoutIfNeeded();
  Figures f;
  f.startMb = f.peakMb = privateDirtyMb();
  double frames = 0;
  int n = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int i = 0; i < perFrame; ++i) {
      OVIMModel m;
      m.id = prefix + std::to_string(++n);
      m.nickname = "Viewer " + std::to_string(n % 37);
      m.content = "To the moon " + std::to_string(n);
      const double start = threadCpuMs();
      chat->p_receive(m);
      f.longestMs = std::max(f.longestMs, threadCpuMs() - start);
    }
    const double start = threadCpuMs();
    foundation::RunLoop::main().runFor(ui::DisplayLink::kFrameInterval);
    window->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderView(*chat->view(), 1));
    const double took = threadCpuMs() - start;
    f.longestMs = std::max(f.longestMs, took);
    frames += took;
    if (frame % 10 == 0) f.peakMb = std::max(f.peakMb, privateDirtyMb());
  }
  f.frameMs = frames / kFrames;
  window->setRootViewController(nullptr);
  return f;
}

void BM_LiveRoomFlood(benchmark::State& state) {
  // Nothing leaves the machine: the room's requests and sockets go to a closed loopback port.
  ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
  ::setenv("VUVUZ_SOCKET_URL", "ws://127.0.0.1:9", 1);
  ui::ScopedMainScreen screen{{{375, 812}, 1, {}}};
  Figures flood, quiet;
  for (auto _ : state) {
    quiet = runRoom(1, "q");
    flood = runRoom(kFloodPerFrame, "f");
  }
  state.counters["flood_stall_ms"] = flood.longestMs;
  state.counters["flood_frame_ms"] = flood.frameMs;
  state.counters["quiet_frame_ms"] = quiet.frameMs;
  state.counters["x_quiet"] = flood.frameMs / quiet.frameMs;
  state.counters["peak_dirty_mb"] = flood.peakMb;
  state.counters["start_dirty_mb"] = flood.startMb;
  state.counters["quiet_peak_dirty_mb"] = quiet.peakMb;
}
BENCHMARK(BM_LiveRoomFlood)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInScratchDataRoot(argc, argv); }
