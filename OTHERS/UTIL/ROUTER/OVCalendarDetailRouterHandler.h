#pragma once
// The handler of the calendar-detail route: its "jsonParam" query value holds one release as the
// calendar list sends it; the handler pushes that release's detail page on the screen on top. A
// value that is no JSON object opens nothing. The route table lists the log-in guard before it.
// Stateless; main thread only.

#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

class OVCalendarDetailRouterHandler : public OVRouterOpenInterceptor {
 public:
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&, const OVRouterItem&) override {
    return true;
  }
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};
