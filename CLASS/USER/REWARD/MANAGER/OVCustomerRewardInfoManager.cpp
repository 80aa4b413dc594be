#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"

OVCustomerRewardInfoManager& OVCustomerRewardInfoManager::sharedManager() {
  static OVCustomerRewardInfoManager manager;
  return manager;
}

void OVCustomerRewardInfoManager::getBonusWithCompletion(std::function<void()> completion) {
  ++reloadsStandIn;
  if (completion) completion();
}
