#pragma once
// One recent deposit of another user, shown in the promotion header's ticker. Texts as received.
// Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVInitialTopupHistoryModel : OVApplicationBaseModel {
  std::string icon;  // avatar address
  std::string name;
  std::string money;
  std::string time;       // minutes ago
  std::string orderTime;  // milliseconds since 1970
};

BOOST_DESCRIBE_STRUCT(OVInitialTopupHistoryModel, (OVApplicationBaseModel), (icon, name, money, time, orderTime))
