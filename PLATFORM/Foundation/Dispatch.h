#pragma once
// The queues screens and services post work to: dispatch::main() runs blocks on the main thread
// through the main run loop; dispatch::background() runs blocks on a few worker threads, for file
// and media work whose results come back with dispatch::main().async. Both are thread-safe.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dispatch {

// The main queue: a view of the main run loop's posting side. Blocks run in every run-loop mode.
class MainQueue {
 public:
  // Runs `block` on the main thread; blocks from one posting thread run in their posting order.
  void async(std::function<void()> block);
  // The same; from the main thread, consecutive such blocks share one run-loop task while nothing
  // else is posted between them (RunLoop::postJoined).
  void asyncJoined(std::function<void()> block);
  // Runs `block` on the main thread once `delaySeconds` have passed on the current clock.
  void after(double delaySeconds, std::function<void()> block);
};

// A concurrent queue of worker threads. Blocks start in posting order but may run side by side and
// finish in any order. Destruction (at process exit) finishes queued blocks, then joins.
class BackgroundQueue {
 public:
  explicit BackgroundQueue(std::size_t threads);
  ~BackgroundQueue();
  BackgroundQueue(const BackgroundQueue&) = delete;
  BackgroundQueue& operator=(const BackgroundQueue&) = delete;

  void async(std::function<void()> block);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> queue_;  // guarded by mutex_
  bool stopping_ = false;                    // guarded by mutex_
  std::vector<std::thread> threads_;
};

MainQueue& main();
BackgroundQueue& background();

}  // namespace dispatch
