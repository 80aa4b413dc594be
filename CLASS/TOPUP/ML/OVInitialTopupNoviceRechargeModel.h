#pragma once
// Stand-in until the first-deposit promotion lands: a first-deposit tier, of which the amount
// pickers read and write only these three texts. The amount tile and the withdrawal amount cell
// also make bare ones with only `money` set, to report an amount. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVInitialTopupNoviceRechargeModel : OVApplicationBaseModel {
  std::string money;       // US dollars
  std::string bonus;       // the tier's cash back
  std::string cashReward;  // the tier's cash bonus
};

BOOST_DESCRIBE_STRUCT(OVInitialTopupNoviceRechargeModel, (OVApplicationBaseModel), (money, bonus, cashReward))
