#pragma once
// Stand-in for the chat core's conversation row until it lands: the conversation's id. A plain
// model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>

struct OVIMListModel : OVApplicationBaseModel {
  std::int64_t chatId = 0;
};

BOOST_DESCRIBE_STRUCT(OVIMListModel, (OVApplicationBaseModel), (chatId))
