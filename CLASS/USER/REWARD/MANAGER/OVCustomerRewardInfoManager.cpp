#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"

#include "Foundation/ModelMapping.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"

OVCustomerRewardInfoManager& OVCustomerRewardInfoManager::sharedManager() {
  static OVCustomerRewardInfoManager manager;
  return manager;
}

void OVCustomerRewardInfoManager::getBonusWithCompletion(std::function<void()> completion) {
  ++reloadsStandIn;
  if (completion) completion();
}

void OVCustomerRewardInfoManager::p_loadBonusInfo(std::function<void()> completion) {
  OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath("/activity/welcome/bonusInfo"), std::nullopt,
                                  OVGETMODE, std::nullopt, [completion](const OVResponse& response) {
                                    if (response.responseCode == 200) {
                                      if (auto summary = foundation::modelFromJson<OVCustomerBonusInfoStandIn>(
                                              response.responseData))
                                        sharedManager().bonusInfoModel = std::move(*summary);
                                    }
                                    if (completion) completion();
                                  });
}
