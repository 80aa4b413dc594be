#pragma once
// The time-share answer of one symbol: the day's points so far, oldest first, and the number of
// one-minute slots in its trading day (the chart's x scale). A plain server model; main thread.

#include "CHART/Model/TimeModel.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <memory>
#include <vector>

struct OVMarketsTimeModel : OVApplicationBaseModel {
  int64_t minute1Count = 0;
  std::vector<std::shared_ptr<TimeModel>> selectKlineCacheSubList;
};

BOOST_DESCRIBE_STRUCT(OVMarketsTimeModel, (OVApplicationBaseModel), (minute1Count, selectKlineCacheSubList))
