#pragma once
// One notification message of a type's list: its title, body, time and the route a tap opens.
// A plain value held by the list that shows it; main thread.

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "NETWORK/OVApplicationBaseModel.h"

struct OVAdvisoryListModel : OVApplicationBaseModel {
  std::string content;  // for price alerts the JSON text of the alert
  std::string link;     // empty when the message opens nothing
  std::string title;
  double time = 0;  // milliseconds since 1970-01-01 UTC
  std::int64_t idField = 0;

  static foundation::ModelKeyTable mappingTable() { return {{"idField", {"id", "idField"}}}; }
};

BOOST_DESCRIBE_STRUCT(OVAdvisoryListModel, (OVApplicationBaseModel), (content, link, title, time, idField))
