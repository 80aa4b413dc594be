#pragma once
// One room that is live now, as "/live/livingList" lists it: the live strip of the Home tab and
// the live list's carousel read its id, title and cover; the rest is carried as received. A
// plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <string>

struct OVLiveStreamingListModel : OVApplicationBaseModel {
  boost::json::value categoryList;  // symbol objects, as received
  std::string coverImage;
  std::int64_t id = 0;  // the record id: the room route's "recordId"
  std::string liveTime;
  std::int64_t pageviews = 0;
  std::string status;
  std::int64_t subscribeFlag = 0;  // a number here, a boolean in the coming broadcasts
  std::string title;
  std::string liveTeacherAvatar;
};

BOOST_DESCRIBE_STRUCT(OVLiveStreamingListModel, (OVApplicationBaseModel),
                      (categoryList, coverImage, id, liveTime, pageviews, status, subscribeFlag, title,
                       liveTeacherAvatar))
