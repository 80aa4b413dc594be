#pragma once
// Stand-in for the bonus summary of "/activity/bonus/bonusInfo" until the bonus centre lands:
// decimal texts as the server sends them; a missing figure stays empty and reads as "0". A plain
// model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVCustomerRewardModel : OVApplicationBaseModel {
  std::string bonus;
  std::string withdrawBonus;
  std::string convertibleBonus;
  std::string exchangeRestCount;
  std::string myBonus;
  std::string cumulativeHandMonth;
  std::string stageMoney;
  std::string friendBonus;
  std::string friendCount;
};

BOOST_DESCRIBE_STRUCT(OVCustomerRewardModel, (OVApplicationBaseModel),
                      (bonus, withdrawBonus, convertibleBonus, exchangeRestCount, myBonus, cumulativeHandMonth,
                       stageMoney, friendBonus, friendCount))
