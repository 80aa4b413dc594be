#pragma once
// Lets our main run loop sleep in the GLib main context: while nothing of ours is due, GLib
// dispatches the window's events; a post from any thread wakes the context. Installed by the
// desktop host for its life. After close() every wait also stops the run loop, so whichever of
// our loops is running when the window closes returns, and so does any started later.

#include "Foundation/RunLoopWaiter.h"

#include <atomic>
#include <vector>

typedef struct _GSource GSource;

namespace host {

class GLibRunLoopWaiter : public foundation::RunLoopWaiter {
 public:
  ~GLibRunLoopWaiter() override;
  void waitUntil(std::optional<std::chrono::steady_clock::time_point> deadline) override;
  // The descriptors join the context's poll for this wait.
  void waitUntil(std::optional<std::chrono::steady_clock::time_point> deadline, std::span<pollfd> descriptors) override;
  void wake() override;
  void close();
  bool isClosed() const { return closed_; }

 private:
  // Kept attached from the first wait on: GLib wakes its context each time a source is attached,
  // so a source made per wait would end every next wait at once.
  GSource* source_ = nullptr;
  std::vector<int> watched_;
  std::vector<void*> tags_;
  void watch(std::span<pollfd> descriptors);
  std::atomic<bool> closed_{false};
};

}  // namespace host
