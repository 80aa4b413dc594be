#pragma once
// A category of symbols, news or analysis as the category lists answer it; either naming of the
// keys is read. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVMarketsCategoryModel : OVApplicationBaseModel {
  std::string categoryCode;
  std::string categoryName;

  static foundation::ModelKeyTable mappingTable() {
    return {{"categoryCode", {"categoryCode", "code"}}, {"categoryName", {"categoryName", "name"}}};
  }
};

BOOST_DESCRIBE_STRUCT(OVMarketsCategoryModel, (OVApplicationBaseModel), (categoryCode, categoryName))
