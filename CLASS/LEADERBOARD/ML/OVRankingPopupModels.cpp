#include "LEADERBOARD/ML/OVApplicationsProfitBecomeModel.h"
#include "LEADERBOARD/ML/OVMasterEjectModel.h"

#include "BASE/OVDateFormatter.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <cstdlib>

namespace {

std::string userPart() {
  auto user = OVCustomerManager::sharedManager().user();
  return OVCustomerManager::sharedManager().isLogin() && user && !user->userId.empty() ? user->userId : "UNLOGIN";
}

std::string day(const std::string& milliseconds, const char* pattern) {
  return OVDateFormatter(pattern).stringFromDate(foundation::Date(std::strtod(milliseconds.c_str(), nullptr) / 1000));
}

}  // namespace

std::string OVMasterEjectModel::builtIdentifier() const {
  const char* kind = isMonthMaster() ? "MONTH" : isWeekMaster() ? "WEEK" : "NONE";
  std::string start = "00000000", end = "00000000";
  if (isMonthMaster()) start = day(monthStartTime, "yyyyMMdd"), end = day(monthEndTime, "yyyyMMdd");
  else if (isWeekMaster()) start = day(weekStartTime, "yyyyMMdd"), end = day(weekEndTime, "yyyyMMdd");
  return userPart() + "-" + kind + "-" + start + "-" + end;
}

bool OVMasterEjectModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  if (identifier.empty()) identifier = builtIdentifier();
  return true;
}

std::string OVApplicationsProfitBecomeModel::builtIdentifier() const {
  return userPart() + "-PROFIT-" + OVDateFormatter("yyyy").stringFromDate(foundation::Date::now()) + "-" + date;
}

bool OVApplicationsProfitBecomeModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  if (identifier.empty()) identifier = builtIdentifier();
  return true;
}
