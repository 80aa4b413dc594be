#pragma once
// One point of a symbol's intraday line as the quote answers carry it; the quote rows' sparkline
// reads only the close. Owned by the symbol model that decoded it; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVMarketsMinuteModel : OVApplicationBaseModel {
  std::string o;  // open, decimal text
  std::string h;  // high
  std::string l;  // low
  std::string c;  // close
  double t = 0;   // milliseconds since 1970
};

BOOST_DESCRIBE_STRUCT(OVMarketsMinuteModel, (OVApplicationBaseModel), (o, h, l, c, t))
