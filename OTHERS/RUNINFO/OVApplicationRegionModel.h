#pragma once
// One region (a country): code ("JP", compared exactly), display name shown verbatim, and calling
// code (digits, no "+"). The current region, its stored form, the built-in list and the region
// service's answers share it. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationRegionModel : OVApplicationBaseModel {
  std::string code;
  std::string desc;
  std::string phoneCode;
};

BOOST_DESCRIBE_STRUCT(OVApplicationRegionModel, (OVApplicationBaseModel), (code, desc, phoneCode))
