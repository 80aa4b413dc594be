#include "Foundation/Dispatch.h"

#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

using foundation::isMainThread;
using foundation::RunLoop;

TEST(BackgroundQueue, RunsOffTheMainThreadAndResultsComeBackOnIt) {
  RunLoop::main().removeAllWork();
  constexpr int kJobs = 50;
  std::atomic<int> onMain{0};
  int results = 0;
  long sum = 0;
  for (int i = 0; i < kJobs; ++i) {
    dispatch::background().async([&, i] {
      if (isMainThread()) ++onMain;
      const long square = static_cast<long>(i) * i;
      dispatch::main().async([&, square] {
        if (!isMainThread()) ++onMain;
        sum += square;
        ++results;
      });
    });
  }
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return results == kJobs; }, 30.0));
  EXPECT_EQ(onMain, 0) << "work ran on the wrong thread";
  EXPECT_EQ(sum, 40425);  // sum of squares 0..49
}

TEST(BackgroundQueue, DestructionFinishesQueuedWorkAndSurvivesAThrowingBlock) {
  std::atomic<int> ran{0};
  {
    dispatch::BackgroundQueue queue(2);
    queue.async([] { throw std::runtime_error("bad block"); });
    for (int i = 0; i < 100; ++i) queue.async([&] { ++ran; });
  }
  EXPECT_EQ(ran, 100);
}

}  // namespace
