#include "IDEALS/CALENDAR/ML/OVApplicationFCDetailModel.h"

#include "CATEGORY/NSString+Common.h"

bool OVApplicationFCDetailModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  if (!dic.contains("calendarEconomicRecordList")) return true;
  u_reverse_calendarEconomicRecordList.clear();
  for (auto it = u_calendarEconomicRecordList.rbegin(); it != u_calendarEconomicRecordList.rend(); ++it)
    if ((*it)->actual && !(*it)->actual->empty()) u_reverse_calendarEconomicRecordList.push_back(*it);
  return true;
}

bool OVApplicationFCDetailModel::u_showChart() const {
  for (const auto& r : u_calendarEconomicRecordList)
    if (isEffective(r->previous) || isEffective(r->actual) || isEffective(r->forecast)) return true;
  return false;
}
