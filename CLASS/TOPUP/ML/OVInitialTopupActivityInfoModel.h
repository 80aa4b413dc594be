#pragma once
// Timing of the first-deposit promotion: how long its extra cash back still runs. Plain value;
// main thread.

#include "NETWORK/OVApplicationBaseModel.h"

struct OVInitialTopupActivityInfoModel : OVApplicationBaseModel {
  double extraCashbackRemainingTime = 0;  // milliseconds
};

BOOST_DESCRIBE_STRUCT(OVInitialTopupActivityInfoModel, (OVApplicationBaseModel), (extraCashbackRemainingTime))
