#pragma once
// Stand-in for the economic calendar's release record until the calendar lands: only the two
// identifiers its share link carries.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationFCListModel : OVApplicationBaseModel {
  std::string calendarEconomicId;
  std::string id;
};

BOOST_DESCRIBE_STRUCT(OVApplicationFCListModel, (OVApplicationBaseModel), (calendarEconomicId, id))
