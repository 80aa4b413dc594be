#include "FOLLOW/ML/OVMasterFollowBonusModel.h"

double OVMasterFollowBonusReward(const std::vector<OVMasterFollowBonusModel>& tiers, double lots) {
  const OVMasterFollowBonusModel* highest = nullptr;
  for (const auto& tier : tiers) {
    if (!highest || tier.endVolume > highest->endVolume) highest = &tier;
    if (tier.startVolume <= lots && lots <= tier.endVolume) return tier.reward;
  }
  return highest && lots > highest->endVolume ? highest->reward : 0;
}
