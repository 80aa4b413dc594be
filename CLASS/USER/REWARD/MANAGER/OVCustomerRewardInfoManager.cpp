#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"

#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"

OVCustomerRewardInfoManager& OVCustomerRewardInfoManager::sharedManager() {
  static OVCustomerRewardInfoManager manager;
  static const bool loaded = (manager.getBonusWithCompletion(nullptr), true);
  (void)loaded;
  return manager;
}

void OVCustomerRewardInfoManager::getBonusWithCompletion(std::function<void()> completion) {
  ++loadsInFlight_;
  // The cache lives as long as the process, so the request may hold it directly.
  OVCustomerNetService::getWelcomeBonusInfoWithClass(
      OVModelClass::of<OVApplicationWelcomeBonusInfoModel>(), false,
      [this, completion = std::move(completion)](const OVResponse& response) {
        --loadsInFlight_;
        if (response.responseCode == 200) bonusInfoModel = response.model<OVApplicationWelcomeBonusInfoModel>();
        if (completion) completion();
      });
}
