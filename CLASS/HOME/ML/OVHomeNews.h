#pragma once
// A news article of the Community tab's news page: its headline, pictures, time, likes and views,
// and the address the in-app browser opens. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVHomeNews : OVApplicationBaseModel {
  std::int64_t id = 0;
  std::string jumpURL;
  std::int64_t pageviews = 0;
  std::string source;
  std::int64_t support = 0;
  bool supportFlag = false;
  std::string thumbnail;  // empty: a text-only article
  std::string bannerImg;
  double time = 0;  // milliseconds since 1970
  std::string title;
};

BOOST_DESCRIBE_STRUCT(OVHomeNews, (OVApplicationBaseModel),
                      (id, jumpURL, pageviews, source, support, supportFlag, thumbnail, bannerImg, time, title))
