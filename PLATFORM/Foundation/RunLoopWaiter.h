#pragma once
// What the main run loop sleeps in when it has nothing to run. By default it waits on a condition
// variable; a host with its own event loop (GLib) installs a waiter that waits there, so the
// window's events are handled while our loop is idle. wake() may be called from any thread and
// must end a wait in progress or the next one to start.

#include <poll.h>

#include <chrono>
#include <memory>
#include <optional>
#include <span>

namespace foundation {

class RunLoopWaiter {
 public:
  virtual ~RunLoopWaiter() = default;
  // Waits until woken or `deadline` passes (none: until woken). May return early.
  virtual void waitUntil(std::optional<std::chrono::steady_clock::time_point> deadline) = 0;
  // The same, also ending when one of `descriptors` is ready (the loop's watched set), and filling
  // in their revents. The default cannot wait on them: it sleeps at most kDescriptorSlice, then
  // asks the kernel without waiting.
  virtual void waitUntil(std::optional<std::chrono::steady_clock::time_point> deadline, std::span<pollfd> descriptors);
  virtual void wake() = 0;

  static constexpr std::chrono::milliseconds kDescriptorSlice{5};
};

// Installs the waiter the main run loop sleeps in; empty restores the condition variable. Main thread.
void setRunLoopWaiter(std::shared_ptr<RunLoopWaiter> waiter);

}  // namespace foundation
