#pragma once
// The dates of a master period as its headers show them: "MM/dd - MM/dd" of the start and end
// milliseconds, in the device's time zone. No state; main thread.

#include <string>

struct OVMasterRecordModel;

namespace OVMasterPeriodText {

std::string periodText(const OVMasterRecordModel& record);

}  // namespace OVMasterPeriodText
