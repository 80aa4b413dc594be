#include "FOLLOW/VW/OVMasterPeriodText.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/OVDateFormatter.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "UTIL/SYMBOL/OVSymbolManager.h"

#include <cstdlib>

namespace OVMasterPeriodText {

std::string periodText(const OVMasterRecordModel& record) {
  auto day = [](const std::string& ms) { return foundation::Date(std::strtod(ms.c_str(), nullptr) / 1000); };
  return ov_dayRangeText(day(record.startTime), day(record.endTime));
}

}  // namespace OVMasterPeriodText
