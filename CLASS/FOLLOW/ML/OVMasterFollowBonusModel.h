#pragma once
// One cashback tier of copy orders from the server-driven configuration: the lots from and to
// (both inclusive) and the reward in dollars. A plain model; main thread only.

#include "NETWORK/OVApplicationBaseModel.h"

#include <vector>

struct OVMasterFollowBonusModel : OVApplicationBaseModel {
  double startVolume = 0;
  double endVolume = 0;
  double reward = 0;
};

BOOST_DESCRIBE_STRUCT(OVMasterFollowBonusModel, (OVApplicationBaseModel), (startVolume, endVolume, reward))

// The reward that `lots` earn: the first tier holding them; above every tier, the tier reaching
// highest (the first of equal ends); below the first tier or in a gap, 0.
double OVMasterFollowBonusReward(const std::vector<OVMasterFollowBonusModel>& tiers, double lots);
