#pragma once
// A market analysis post: the symbol it is about, its direction, its text, likes and views, and
// whether the user follows the symbol's analyses. Also kept in the Home content cache. A plain
// model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVHomeAnalyze : OVApplicationBaseModel {
  std::string catalog;
  std::string content;
  std::string createTime;  // milliseconds since 1970, decimal text
  std::string extraContent;
  std::string extraImages;
  std::string name;              // the symbol: the row's title and the subscription's symbol code
  std::string predictDirection;  // "UP" bullish, anything else bearish
  std::string baseAnalysis;
  std::string jumpURL;
  std::int64_t id = 0;
  std::int64_t pageviews = 0;
  std::int64_t support = 0;
  bool supportFlag = false;
  std::string subscribeStatus;  // "ENABLE" when subscribed

  bool u_subscribeStatus() const { return subscribeStatus == "ENABLE"; }
};

BOOST_DESCRIBE_STRUCT(OVHomeAnalyze, (OVApplicationBaseModel),
                      (catalog, content, createTime, extraContent, extraImages, name, predictDirection, baseAnalysis,
                       jumpURL, id, pageviews, support, supportFlag, subscribeStatus))
