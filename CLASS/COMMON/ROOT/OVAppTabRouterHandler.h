#pragma once
// Serves the main route ("/app/main?tab=trade&type=hold"): selects a tab of the root tab bar
// and, on the next turn of the main queue, a sub-page of that tab's first screen. Stateless;
// main thread only.

#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

#include <cstdint>
#include <string>

class OVAppTabRouterHandler : public OVRouterOpenInterceptor {
 public:
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;

  // The tag of a route tab name; Markets for any other name or none.
  static int64_t tabTagForName(const std::string* name);
};
