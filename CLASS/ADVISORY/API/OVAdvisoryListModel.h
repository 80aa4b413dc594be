#pragma once
// Stand-in for the message centre's notification row until the message centre lands: one message
// of "/front/message/list". A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVAdvisoryListModel : OVApplicationBaseModel {
  int64_t idField = 0;
  std::string title;
  std::string content;
  std::string link;
  double time = 0;  // milliseconds since 1970
  static foundation::ModelKeyTable mappingTable() { return {{"idField", {"id"}}}; }
};

BOOST_DESCRIBE_STRUCT(OVAdvisoryListModel, (OVApplicationBaseModel), (idField, title, content, link, time))
