#pragma once
// A fired price alert as the message centre keeps it: the "content" of a "QUOTATION" message is
// the JSON text of this record, whose rows open the symbol's page. A plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVMarketsWarningMessageModel : OVApplicationBaseModel {
  std::string bidPrice;
  std::string askPrice;
  std::string symbolCode;
  std::string triggerPrice;
};

BOOST_DESCRIBE_STRUCT(OVMarketsWarningMessageModel, (OVApplicationBaseModel),
                      (bidPrice, askPrice, symbolCode, triggerPrice))
