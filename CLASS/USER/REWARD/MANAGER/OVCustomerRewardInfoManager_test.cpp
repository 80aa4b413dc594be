#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"

#include "RUNINFO/OVApplicationRunInfo.h"
#include "support/WelcomeBonus.h"

#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A test that swaps the clock empties the main loop, answers that have landed included. A load whose
// answer went that way must stop counting, or every later wait for the cache's loads waits it out.
TEST(OVCustomerRewardInfoManager, ALoadWhoseAnswerIsDroppedUnrunStopsCounting) {
  OVApplicationRunInfo::sharedManager().reloadForTesting();  // the loopback front domain of tests
  auto& cache = testsupport::settledWelcomeBonusCache();
  ASSERT_EQ(cache.loadsInFlight(), 0);
  cache.getBonusWithCompletion([] { ADD_FAILURE() << "a dropped answer never runs"; });
  EXPECT_EQ(cache.loadsInFlight(), 1);

  auto& loop = foundation::RunLoop::main();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (cache.loadsInFlight() != 0 && std::chrono::steady_clock::now() < deadline) {
    loop.removeAllWork();  // drops the answer once it is posted, without running it
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(cache.loadsInFlight(), 0);
  loop.removeAllWork();
}

}  // namespace
