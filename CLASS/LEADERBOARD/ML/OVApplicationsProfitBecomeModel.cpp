#include "LEADERBOARD/ML/OVApplicationsProfitBecomeModel.h"

#include "BASE/OVDateFormatter.h"
#include "USER/MANAGER/OVCustomerManager.h"

std::string OVApplicationsProfitBecomeModel::builtIdentifier() const {
  auto user = OVCustomerManager::sharedManager().user();
  const std::string who = user && !user->userId.empty() ? user->userId : "UNLOGIN";
  return who + "-PROFIT-" + OVDateFormatter("yyyy").stringFromDate(foundation::Date::now()) + "-" + date;
}

bool OVApplicationsProfitBecomeModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  if (identifier.empty()) identifier = builtIdentifier();
  return true;
}
