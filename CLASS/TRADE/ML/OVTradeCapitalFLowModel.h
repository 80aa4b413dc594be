#pragma once
// One movement of the current trading account's funds as the capital-flow history lists it.
// Plain value held by the history screen; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVTradeCapitalFLowModel : OVApplicationBaseModel {
  std::string amount;  // signed decimal text
  double time = 0;     // milliseconds since 1970
  std::string type;    // the server's kind of movement
  std::string desc;    // shown as the record's title
};

BOOST_DESCRIBE_STRUCT(OVTradeCapitalFLowModel, (OVApplicationBaseModel), (amount, time, type, desc))
