#pragma once
// The conversion rate of a payment channel's currency: units of `currency` per US dollar, and
// the decimals of converted amounts. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVApplicationPathwayRateModel : OVApplicationBaseModel {
  std::string currency;
  std::string rate;  // decimal text
  int64_t digits = 0;
};

BOOST_DESCRIBE_STRUCT(OVApplicationPathwayRateModel, (OVApplicationBaseModel), (currency, rate, digits))
