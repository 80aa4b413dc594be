#pragma once
// One tab of the market-movers header: its localised title, its type string and whether it is
// the chosen one. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVMarketsTrackingTypeModel : OVApplicationBaseModel {
  std::string title;
  std::string type;
  bool isSelected = false;
};

BOOST_DESCRIBE_STRUCT(OVMarketsTrackingTypeModel, (OVApplicationBaseModel), (title, type, isSelected))
