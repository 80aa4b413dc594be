#pragma once
// The bonus summary of "/activity/bonus/bonusInfo": decimal texts as the server computes them; a
// missing figure stays empty and the views read it as zero. The client only shows them and compares
// two with zero. A plain model; main thread.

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
