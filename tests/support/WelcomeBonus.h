#pragma once
// Test support: sets the cached welcome-bonus summary by hand. Waits first for the cache's own
// loads (its creation starts one), so a late answer cannot overwrite what the test set. Main thread.

#include "Foundation/RunLoop.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"

#include <memory>

namespace testsupport {

inline OVCustomerRewardInfoManager& settledWelcomeBonusCache() {
  auto& cache = OVCustomerRewardInfoManager::sharedManager();
  foundation::RunLoop::main().runUntil([&] { return cache.loadsInFlight() == 0; }, 10);
  return cache;
}

// A fresh, empty summary in the cache; the test fills in what it needs.
inline OVApplicationWelcomeBonusInfoModel& knownWelcomeBonus() {
  auto& cache = settledWelcomeBonusCache();
  cache.bonusInfoModel = std::make_shared<OVApplicationWelcomeBonusInfoModel>();
  return *cache.bonusInfoModel;
}

inline void forgetWelcomeBonus() { settledWelcomeBonusCache().bonusInfoModel.reset(); }

}  // namespace testsupport
