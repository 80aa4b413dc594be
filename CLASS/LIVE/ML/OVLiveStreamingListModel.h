#pragma once
// Stand-in for the live-stream feature's room record until it lands: what the Home tab's live
// strip reads. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVLiveStreamingListModel : OVApplicationBaseModel {
  std::int64_t id = 0;
  std::string title;
  std::string liveTeacherAvatar;  // picture address
};

BOOST_DESCRIBE_STRUCT(OVLiveStreamingListModel, (OVApplicationBaseModel), (id, title, liveTeacherAvatar))
