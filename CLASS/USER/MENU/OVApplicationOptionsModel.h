#pragma once
// One entry of a server menu: its code (some screens treat "COUPONS", "QUESTION", "GROUP" apart),
// the route opened when it is chosen, its icon address and its display name. A plain model.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationOptionsModel : OVApplicationBaseModel {
  std::string menu;
  std::string link;
  std::string icon;
  std::string menuName;
};

BOOST_DESCRIBE_STRUCT(OVApplicationOptionsModel, (OVApplicationBaseModel), (menu, link, icon, menuName))
