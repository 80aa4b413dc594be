#pragma once
// One industry of the share category's filter. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVMarketsIndustryModel : OVApplicationBaseModel {
  std::string industryCode;
  std::string industryName;
};

BOOST_DESCRIBE_STRUCT(OVMarketsIndustryModel, (OVApplicationBaseModel), (industryCode, industryName))
