#include "UTIL/LOG/OVApplicationAnalytics.h"

#include "Services/ServiceKits.h"
#include "USER/MANAGER/OVCustomerManager.h"

void OVApplicationAnalytics::ov_logEvent(const std::string& event,
                                         const std::optional<boost::json::object>& params) {
  if (event.empty()) return;
  boost::json::object parameters = params.value_or(boost::json::object{});
  const auto user = OVCustomerManager::sharedManager().user();
  parameters["vuvuz_userId"] = user ? user->userId : std::string();
  AttributionKit::logEvent(event, parameters);
}

void OVApplicationAnalytics::ov_logAppEvent(const std::string& event, const boost::json::object& params) {
  if (event.empty()) return;
  AppEventsKit::logEvent(event, params);
}
