#include "Foundation/OperationQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Operations that hold until the gate opens.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  void wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return open; });
  }
  void release() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
};

bool eventually(const std::function<bool()>& done) {
  for (int i = 0; i < 20000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return done();
}

TEST(OperationQueue, RunsAtMostItsLimitAtOnceAndSkipsCancelledOperations) {
  foundation::OperationQueue queue(3);
  Gate gate;
  std::atomic<int> ran{0}, completed{0};
  std::vector<std::shared_ptr<foundation::BlockOperation>> ops;
  for (int i = 0; i < 5; ++i) {
    auto op = std::make_shared<foundation::BlockOperation>();
    op->addExecutionBlock([&] {
      ++ran;
      gate.wait();
    });
    op->setCompletionBlock([&] { ++completed; });
    ops.push_back(op);
    queue.addOperation(op);
  }
  ASSERT_TRUE(eventually([&] { return ran == 3; }));
  EXPECT_FALSE(ops[3]->isExecuting());
  EXPECT_FALSE(ops[4]->isExecuting());
  ops[4]->cancel();
  gate.release();
  ASSERT_TRUE(eventually([&] { return completed == 5; }));
  EXPECT_EQ(ran, 4) << "the cancelled one never ran, but its completion did";
  EXPECT_EQ(queue.peakConcurrentOperationCount(), 3u);
  EXPECT_TRUE(eventually([&] { return queue.operationCount() == 0; }));
}

}  // namespace
