#include "UTIL/ANALYTICS/OVApplicationAnalytics.h"

std::vector<OVApplicationAnalytics::Event>& OVApplicationAnalytics::loggedStandIn() {
  static std::vector<Event> logged;
  return logged;
}

void OVApplicationAnalytics::ov_logEvent(const std::string& name, const boost::json::object& params) {
  loggedStandIn().push_back({"analytics", name, params});
}

void OVApplicationAnalytics::ov_logAppEvent(const std::string& name, const boost::json::object& params) {
  loggedStandIn().push_back({"appEvents", name, params});
}
