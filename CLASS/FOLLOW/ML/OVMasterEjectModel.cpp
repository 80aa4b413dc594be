#include "FOLLOW/ML/OVMasterEjectModel.h"

#include "CATEGORY/OVDateFormatter.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <cstdlib>

namespace {

// A time text that is empty or no number reads as 0 seconds.
std::string dayOf(const std::string& milliseconds) {
  return OVDateFormatter("yyyyMMdd").stringFromDate(foundation::Date(std::strtod(milliseconds.c_str(), nullptr) / 1000));
}

}  // namespace

std::string OVMasterEjectModel::type() const {
  if (monthRanking >= 1) return "MONTH";
  if (weekRanking >= 1) return "WEEK";
  return "NONE";
}

const std::string& OVMasterEjectModel::identifier() const {
  if (identifier_) return *identifier_;
  auto user = OVCustomerManager::sharedManager().user();
  const std::string who = user && !user->userId.empty() ? user->userId : "UNLOGIN";
  std::string start = "00000000", end = "00000000";
  if (isMonthMaster()) {
    start = dayOf(monthStartTime);
    end = dayOf(monthEndTime);
  } else if (isWeekMaster()) {
    start = dayOf(weekStartTime);
    end = dayOf(weekEndTime);
  }
  identifier_ = who + "-" + type() + "-" + start + "-" + end;
  return *identifier_;
}
