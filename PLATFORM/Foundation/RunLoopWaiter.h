#pragma once
// What the main run loop sleeps in when it has nothing to run. By default it waits on a condition
// variable; a host with its own event loop (GLib) installs a waiter that waits there, so the
// window's events are handled while our loop is idle. wake() may be called from any thread and
// must end a wait in progress or the next one to start.

#include <chrono>
#include <memory>
#include <optional>

namespace foundation {

class RunLoopWaiter {
 public:
  virtual ~RunLoopWaiter() = default;
  // Waits until woken or `deadline` passes (none: until woken). May return early.
  virtual void waitUntil(std::optional<std::chrono::steady_clock::time_point> deadline) = 0;
  virtual void wake() = 0;
};

// Installs the waiter the main run loop sleeps in; empty restores the condition variable. Main thread.
void setRunLoopWaiter(std::shared_ptr<RunLoopWaiter> waiter);

}  // namespace foundation
