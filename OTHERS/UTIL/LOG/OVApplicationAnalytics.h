#pragma once
// The one place through which features log an analytics event to the install-attribution
// service; every event carries the session user's id under "vuvuz_userId". Class operations
// only; main thread.

#include <boost/json.hpp>

#include <optional>
#include <string>

class OVApplicationAnalytics {
 public:
  OVApplicationAnalytics() = delete;

  static void ov_logEvent(const std::string& event) { ov_logEvent(event, std::nullopt); }
  // An empty name sends nothing; a caller's "vuvuz_userId" is replaced by the session's.
  static void ov_logEvent(const std::string& event, const std::optional<boost::json::object>& params);
  // The same event to the app-events service (its standard events), without the user id.
  static void ov_logAppEvent(const std::string& event, const boost::json::object& params);
};
