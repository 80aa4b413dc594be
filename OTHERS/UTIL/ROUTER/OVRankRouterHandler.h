#pragma once
// Stand-in for the rankings feature's route handler until it lands: signed in, it pushes a new
// leaderboard (tab bar hidden) on the stack of the screen on top and, for "type=master", turns to
// the master ranking shortly after; signed out, it opens the log-in route. Stateless; main thread.

#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

class OVRankRouterHandler : public OVRouterOpenInterceptor {
 public:
  // Between the push and the turn to the master ranking.
  static constexpr double kSelectDelay = 0.3;
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};
