#pragma once
// The handler of "/market/alarm/detail", a fired price alert's link: it reads the event from
// "jsonParam" and shows its popup over the top screen, or, after a tap on the notification
// ("detailFlag" 1), opens the symbol's page at once. Only a delivered notification shows the
// popup: any app or page could open the same link with made-up prices, so such an open goes
// straight to the symbol's page. Stateless; main thread only.

#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

class OVMarketsWarningAlertRouterHandler : public OVRouterOpenInterceptor {
 public:
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&, const OVRouterItem&) override {
    return true;
  }
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};
