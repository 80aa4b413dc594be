#pragma once
// The queue a multicast listener's calls are delivered on: none (called at once on the
// delivering thread), the main queue, or a background queue. Compared by identity, so an
// owner removes a listener with the same queue value it registered it with. A plain value;
// the queue it names lives for the whole process.

#include "Foundation/Dispatch.h"

#include <cstddef>
#include <functional>

class DelegateQueue {
 public:
  DelegateQueue() = default;
  DelegateQueue(std::nullptr_t) {}  // NOLINT: none reads naturally as nullptr at call sites
  DelegateQueue(dispatch::MainQueue* queue) : queue_(queue), submit_(queue ? &submitTo<dispatch::MainQueue> : nullptr) {}
  DelegateQueue(dispatch::BackgroundQueue* queue)
      : queue_(queue), submit_(queue ? &submitTo<dispatch::BackgroundQueue> : nullptr) {}

  explicit operator bool() const { return queue_ != nullptr; }
  bool isMain() const { return queue_ != nullptr && submit_ == &submitTo<dispatch::MainQueue>; }
  bool operator==(const DelegateQueue& other) const { return queue_ == other.queue_; }

  // Submits `block` to the queue; only for a queue that is not none.
  void async(std::function<void()> block) const { submit_(queue_, std::move(block)); }

 private:
  template <class Queue>
  static void submitTo(void* queue, std::function<void()> block) {
    static_cast<Queue*>(queue)->async(std::move(block));
  }

  void* queue_ = nullptr;
  void (*submit_)(void*, std::function<void()>) = nullptr;
};
