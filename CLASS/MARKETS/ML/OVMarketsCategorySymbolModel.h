#pragma once
// One category of the symbol catalogue with its symbols' quote models, as the catalogue answers
// it and as the markets manager stores it. Held by the markets manager; main thread.

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <memory>
#include <string>
#include <vector>

struct OVMarketsCategorySymbolModel : OVApplicationBaseModel {
  std::string categoryCode;
  std::string categoryName;
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> symbolList;
  bool selectFlag = false;  // the chosen chip of a category bar
};

BOOST_DESCRIBE_STRUCT(OVMarketsCategorySymbolModel, (OVApplicationBaseModel),
                      (categoryCode, categoryName, symbolList, selectFlag))
