#include "BASE/OVDispatchGroup.h"

#include "Foundation/RunLoop.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>

namespace {

class DispatchGroupTest : public testsupport::ManualClockTest {
 protected:
  void settle() { foundation::RunLoop::main().runPending(); }
};

TEST_F(DispatchGroupTest, NotifiesOnceAfterTheLastLeaveInAnyOrder) {
  std::array<int, 3> order{0, 1, 2};
  do {
    auto group = OVDispatchGroup::create();
    int runs = 0;
    for (int i = 0; i < 3; ++i) group->enter();
    group->notify([&] { ++runs; });
    for (size_t i = 0; i < order.size(); ++i) {
      group->leave();
      settle();
      EXPECT_EQ(runs, i + 1 == order.size() ? 1 : 0);
    }
    group->leave();  // unmatched: ignored, nothing runs again
    settle();
    EXPECT_EQ(runs, 1);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(DispatchGroupTest, NotifyOnAnIdleGroupRunsInTheNextTurn) {
  auto group = OVDispatchGroup::create();
  bool ran = false;
  group->notify([&] { ran = true; });
  EXPECT_FALSE(ran);
  settle();
  EXPECT_TRUE(ran);
}

TEST_F(DispatchGroupTest, LeavesFromOtherThreadsNotifyOnTheMainThread) {
  auto group = OVDispatchGroup::create();
  constexpr int kWorkers = 8;
  for (int i = 0; i < kWorkers; ++i) group->enter();
  bool onMain = false;
  int runs = 0;
  group->notify([&] {
    ++runs;
    onMain = foundation::isMainThread();
  });
  std::vector<std::thread> workers;
  for (int i = 0; i < kWorkers; ++i) workers.emplace_back([group] { group->leave(); });
  for (auto& w : workers) w.join();
  settle();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(onMain);
}

}  // namespace
