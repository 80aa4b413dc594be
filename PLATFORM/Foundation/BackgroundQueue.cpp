#include "Foundation/Dispatch.h"
#include "Foundation/WorkInFlight.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

namespace dispatch {

BackgroundQueue::BackgroundQueue(std::size_t threads) {
  threads = std::max<std::size_t>(threads, 1);
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

BackgroundQueue::~BackgroundQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void BackgroundQueue::async(std::function<void()> block) {
  // Out until the block has run; what it posts to the main queue is queued by then.
  block = [block = std::move(block), inFlight = foundation::beginWorkInFlight()] { block(); };
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(block));
  }
  ready_.notify_one();
}

void BackgroundQueue::work() {
  while (true) {
    std::function<void()> block;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and everything queued has been taken
      block = std::move(queue_.front());
      queue_.pop_front();
    }
    // A throwing block is our bug; one bad block must not take the worker (and the process) down.
    try {
      block();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "background block threw: %s\n", e.what());
    } catch (...) {
      std::fputs("background block threw a non-standard exception\n", stderr);
    }
  }
}

BackgroundQueue& background() {
  const std::size_t cores = std::thread::hardware_concurrency();
  static BackgroundQueue queue(std::clamp<std::size_t>(cores, 2, 4));
  return queue;
}

}  // namespace dispatch
