#pragma once
// The limited-time deposit promotion for later deposits: its cash-bonus cap, what the user has
// already received of it, and its period. Decimal and millisecond texts as received. Plain value;
// main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationLimitedTimeActivityInfoModel : OVApplicationBaseModel {
  std::string cashBonusLimit;
  std::string acquiredCashBonus;
  std::string startTime;  // milliseconds since 1970
  std::string endTime;
};

BOOST_DESCRIBE_STRUCT(OVApplicationLimitedTimeActivityInfoModel, (OVApplicationBaseModel),
                      (cashBonusLimit, acquiredCashBonus, startTime, endTime))
