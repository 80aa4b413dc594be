// Which cashback tier a volume earns.
#include "FOLLOW/ML/OVMasterFollowBonusModel.h"

#include <gtest/gtest.h>

namespace masterfollowbonus {

OVMasterFollowBonusModel tier(double start, double end, double reward) {
  OVMasterFollowBonusModel t;
  t.startVolume = start, t.endVolume = end, t.reward = reward;
  return t;
}

TEST(OVMasterFollowBonusModel, TiersPayInsideAboveAndNothingBelowOrBetween) {
  const std::vector<OVMasterFollowBonusModel> two{tier(0, 1, 5), tier(1, 5, 20)};
  const std::vector<OVMasterFollowBonusModel> gapped{tier(0.1, 1, 5), tier(2, 3, 9)};
  const std::vector<OVMasterFollowBonusModel> unordered{tier(1, 5, 20), tier(0, 1, 5), tier(0, 5, 30)};
  struct Case {
    const char* name;
    const std::vector<OVMasterFollowBonusModel>& tiers;
    double lots, reward;
  };
  const std::vector<OVMasterFollowBonusModel> none;
  const Case cases[] = {
      {"the first tier wins on a shared bound", two, 1, 5},
      {"inside the second", two, 3, 20},
      {"above every tier: the one reaching highest", two, 8, 20},
      {"inside the first", two, 0.5, 5},
      {"below the first tier", gapped, 0.05, 0},
      {"in a gap", gapped, 1.5, 0},
      {"above: the first of equal ends, in list order", unordered, 6, 20},
      {"no tiers", none, 1, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(OVMasterFollowBonusReward(c.tiers, c.lots), c.reward) << c.name;
}

}  // namespace masterfollowbonus
