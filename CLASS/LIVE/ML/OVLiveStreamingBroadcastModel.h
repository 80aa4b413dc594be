#pragma once
// One coming broadcast of a live column, as "/live/columnList" lists it: the live list's rows
// and carousel show its time and subscription, and subscribing names its column. A plain
// model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVLiveStreamingBroadcastModel : OVApplicationBaseModel {
  std::int64_t columnId = 0;
  std::string coverImage;
  std::int64_t id = 0;   // the record id, the room route's "recordId"
  std::string liveTime;  // milliseconds since 1970, as text
  std::int64_t pageviews = 0;
  std::string status;
  bool subscribeFlag = false;
  std::string title;
};

BOOST_DESCRIBE_STRUCT(OVLiveStreamingBroadcastModel, (OVApplicationBaseModel),
                      (columnId, coverImage, id, liveTime, pageviews, status, subscribeFlag, title))
