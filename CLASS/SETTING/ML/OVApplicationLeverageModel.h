#pragma once
// One leverage option of a trading account as "/trade/account/leverageList" lists it: the right-hand
// number of the ratio "1: proportion", and whether it is the account's present leverage. Shared by the
// trade settings and the live-account opening flow. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationLeverageModel : OVApplicationBaseModel {
  std::string proportion;  // kept as the server wrote it; options compare by its number value
  bool current = false;
};

BOOST_DESCRIBE_STRUCT(OVApplicationLeverageModel, (OVApplicationBaseModel), (proportion, current))
