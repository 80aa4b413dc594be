#pragma once
// The detail of one release: the indicator's title and explanation and its releases as received,
// mapped in server order (the history list) and reversed without those lacking an actual value
// (the trend chart's series). Plain value; main thread only.

#include "IDEALS/CALENDAR/ML/OVApplicationFCListModel.h"

#include <boost/json/value.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OVApplicationFCDetailModel : OVApplicationBaseModel {
  std::string id;
  std::optional<std::string> eventTitle;
  std::optional<std::string> eventContent;
  boost::json::value calendarEconomicRecordList;
  // Elements that are not objects are left out.
  std::vector<std::shared_ptr<OVApplicationFCListModel>> u_calendarEconomicRecordList;
  std::vector<std::shared_ptr<OVApplicationFCListModel>> u_reverse_calendarEconomicRecordList;

  static foundation::ModelKeyTable mappingTable() {
    return {{"u_calendarEconomicRecordList", {"calendarEconomicRecordList"}}};
  }
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;

  // Some release of the history carries an effective previous, actual or forecast text.
  bool u_showChart() const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationFCDetailModel, (OVApplicationBaseModel),
                      (id, eventTitle, eventContent, calendarEconomicRecordList, u_calendarEconomicRecordList))
