#include "FOLLOW/VW/OVMasterPeriodText.h"

#include "BASE/OVDateFormatter.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "UTIL/SYMBOL/OVSymbolManager.h"

#include <cstdlib>

namespace OVMasterPeriodText {

std::string periodText(const OVMasterRecordModel& record) {
  const OVDateFormatter formatter("MM/dd");
  auto day = [&](const std::string& ms) {
    return formatter.stringFromDate(foundation::Date(std::strtod(ms.c_str(), nullptr) / 1000));
  };
  return day(record.startTime) + " " + OVSymbolManager::ov_dashes() + " " + day(record.endTime);
}

}  // namespace OVMasterPeriodText
