#pragma once
// An announcement of the Home tab's notice ticker: its one-line title and the link a tap opens.
// A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVHomeNotice : OVApplicationBaseModel {
  std::string content;
  std::string id;
  std::string link;  // route or web link; may be empty
  std::string title;
  std::string time;
};

BOOST_DESCRIBE_STRUCT(OVHomeNotice, (OVApplicationBaseModel), (content, id, link, title, time))
