#include "Host/FrameWaits.h"

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"

#include <algorithm>

namespace host {

namespace {
constexpr double kFrameSeconds = 1.0 / 30;
// A layout may start work whose answer needs a layout of its own: a few rounds, never a spin.
constexpr int kLayoutRounds = 3;

double frameClockNow() { return foundation::Clock::current().now(); }
}  // namespace

void waitLayingOut(ui::Window& window, double seconds) {
  auto& loop = foundation::RunLoop::main();
  const double end = frameClockNow() + seconds;
  window.layoutIfNeeded();
  for (double left = seconds; left > 0 && !loop.isEnding(); left = end - frameClockNow()) {
    loop.runFor(std::min(left, kFrameSeconds));
    window.layoutIfNeeded();
  }
}

void waitUntilIdleLayingOut(ui::Window& window, double seconds) {
  auto& loop = foundation::RunLoop::main();
  const double end = frameClockNow() + seconds;
  for (int round = 0; round < kLayoutRounds && !loop.isEnding(); ++round) {
    window.layoutIfNeeded();
    const double left = end - frameClockNow();
    if (left <= 0) break;
    loop.runUntilIdle(left);
  }
  window.layoutIfNeeded();
}

}  // namespace host
