#include "Database/StoreQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using database::StoreQueue;

TEST(StoreQueueTest, RunsTasksInOrderOffTheCallingThread) {
  StoreQueue queue;
  std::vector<int> order;
  std::thread::id worker;
  for (int i = 0; i < 50; ++i)
    queue.async([&, i] {
      order.push_back(i);
      worker = std::this_thread::get_id();
    });
  queue.drain();
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
  EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(StoreQueueTest, DestructionRunsWhatIsStillQueued) {
  int ran = 0;
  {
    StoreQueue queue;
    for (int i = 0; i < 20; ++i) queue.async([&] { ++ran; });
  }
  EXPECT_EQ(ran, 20);
}

}  // namespace
