#pragma once
// One live record: a broadcast of a live column, announced, live now or ended, with its host,
// counts, times, video address, subscription and chat-ban states and the symbols of the room's
// markets tab. The room, its tabs and the live lists hold it; a plain model, main thread.

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OVLiveStreamingPlaybackModel : OVApplicationBaseModel {
  std::int64_t id = 0;  // also the room id of its chat and the route's "recordId"
  std::int64_t columnId = 0;
  std::string title;
  std::string subheading;
  std::string coverImage;
  std::string videoUrl;
  std::string status;      // "LIVING", "END", anything else announced
  std::string liveTime;    // milliseconds since 1970, as text
  std::string answerTime;  // when the quiz opens, milliseconds since 1970, as text
  std::int64_t pageviews = 0;
  std::int64_t commentCount = 0;
  std::int64_t supportCount = 0;
  bool supportFlag = false;
  std::int64_t repeatableSupportCount = 0;
  bool subscribeFlag = false;
  std::string liveTeacher;
  std::string liveTeacherAvatar;
  std::string banStatus;  // "ENABLE" when the room's chat is banned
  boost::json::value categoryList;  // an array of symbol objects, as received
  // `categoryList` mapped to symbols; kept when a later list is empty.
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> categoryModelList;

  // 1 live now, 2 ended, 0 announced (also without a status).
  std::uint64_t u_status() const;
  bool u_banStatus() const { return banStatus == "ENABLE"; }
  // Keeps the list and, when it holds anything, maps it onto `categoryModelList`.
  void setCategoryList(boost::json::value list);

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVLiveStreamingPlaybackModel, (OVApplicationBaseModel),
                      (id, columnId, title, subheading, coverImage, videoUrl, status, liveTime, answerTime, pageviews,
                       commentCount, supportCount, supportFlag, repeatableSupportCount, subscribeFlag, liveTeacher,
                       liveTeacherAvatar, banStatus, categoryList))
