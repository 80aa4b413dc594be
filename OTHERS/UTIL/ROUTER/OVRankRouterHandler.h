#pragma once
// The rankings route: signed in, it pushes a new leaderboard (tab bar hidden) on the stack of the
// screen on top and, for "type=master" (exactly), turns to the master ranking on the next turn of
// the main loop; signed out, it opens the log-in route only. Stateless; main thread.

#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

class OVRankRouterHandler : public OVRouterOpenInterceptor {
 public:
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};
