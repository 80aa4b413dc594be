#pragma once
// One notification type of the message centre (system messages, price alerts, bonus messages, or
// the announcements the centre labels "NOTICE") with its newest message and unread count. A plain
// value held by the screen that shows it; main thread.

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "NETWORK/OVApplicationBaseModel.h"

struct OVAdvisoryTypeModel : OVApplicationBaseModel {
  std::string typeCode;
  std::string typeDesc;
  std::string icon;
  // For "QUOTATION" the JSON text of a fired price alert.
  std::string latestMessageContent;
  std::int64_t unreadCount = 0;
  double time = 0;  // of the newest message, milliseconds since 1970-01-01 UTC; 0 when there is none
  std::string switchStatus;  // "ENABLE" while the user receives the type
};

BOOST_DESCRIBE_STRUCT(OVAdvisoryTypeModel, (OVApplicationBaseModel),
                      (typeCode, typeDesc, icon, latestMessageContent, unreadCount, time, switchStatus))
