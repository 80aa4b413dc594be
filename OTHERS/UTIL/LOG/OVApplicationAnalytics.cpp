#include "UTIL/LOG/OVApplicationAnalytics.h"

#include "Services/ServiceKits.h"
#include "RUNINFO/OVSessionState.h"

void OVApplicationAnalytics::ov_logEvent(const std::string& event,
                                         const std::optional<boost::json::object>& params) {
  if (event.empty()) return;
  boost::json::object parameters = params.value_or(boost::json::object{});
  parameters["vuvuz_userId"] = OVSessionState::userId().value_or("");
  AttributionKit::logEvent(event, parameters);
}

void OVApplicationAnalytics::ov_logAppEvent(const std::string& event, const boost::json::object& params) {
  if (event.empty()) return;
  AppEventsKit::logEvent(event, params);
}
