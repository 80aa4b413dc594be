#pragma once
// The guard of every route that needs a logged-in user: with a session the route goes on;
// without one it opens the log-in route from the screen on top and stops the guarded one (the
// user is not taken on to it afterwards). Stateless; main thread only.

#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

class OVLoginRouterInterceptor : public OVRouterOpenInterceptor {
 public:
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};
