#pragma once
// Stand-in for the analytics services until they land: events are recorded in the order logged,
// so callers' events can be seen. Main thread.

#include <boost/json/object.hpp>

#include <string>
#include <vector>

class OVApplicationAnalytics {
 public:
  OVApplicationAnalytics() = delete;

  static void ov_logEvent(const std::string& name, const boost::json::object& params);
  // The app-events service's standard events.
  static void ov_logAppEvent(const std::string& name, const boost::json::object& params);

  struct Event {
    std::string service;  // "analytics" or "appEvents"
    std::string name;
    boost::json::object params;
  };
  // Stand-in only: every event logged, in order.
  static std::vector<Event>& loggedStandIn();
};
