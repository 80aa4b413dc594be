#pragma once
// One chart period: the code the chart services take as "type", the tab's title, the bar length
// and whether it is the time-share line. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>
#include <vector>

struct OVKLineTypeModel : OVApplicationBaseModel {
  std::string code;
  std::string title;
  int64_t seconds = 0;  // a month counts as 30 days
  bool isTLine = false;

  static foundation::ModelKeyTable mappingTable() { return {{"code", {"code", "type"}}, {"title", {"title", "desc"}}}; }

  static OVKLineTypeModel createModel(std::string title, std::string code, int64_t seconds);
  // The time-share line: one-minute code, localised title.
  static OVKLineTypeModel timeTypeModel();
  // The nine candlestick periods from one minute to one month.
  static std::vector<OVKLineTypeModel> defaultLineTypeArray();
};

BOOST_DESCRIBE_STRUCT(OVKLineTypeModel, (OVApplicationBaseModel), (code, title, seconds, isTLine))
