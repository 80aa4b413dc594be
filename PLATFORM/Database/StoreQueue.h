#pragma once
// A serial background queue for database work: one worker thread runs the posted tasks in
// order. Owned by whoever owns the store it serves; destruction runs the tasks still queued,
// then joins. Tasks run on the worker thread and must not touch main-thread state.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace database {

class StoreQueue {
 public:
  StoreQueue();
  StoreQueue(const StoreQueue&) = delete;
  StoreQueue& operator=(const StoreQueue&) = delete;
  ~StoreQueue();

  void async(std::function<void()> task);
  // Blocks until every task posted before this call has run (for shutdown and tests).
  void drain();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> tasks_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace database
