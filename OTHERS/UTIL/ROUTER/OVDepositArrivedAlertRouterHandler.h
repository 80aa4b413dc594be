#pragma once
// The handler of "/deposit/arrived": it opens no screen but shows the deposit-arrived popup, with
// the rewards the link's query names, over the top screen. Only a remote notification's link
// shows it, and only while a user is signed in: any app or page could open the same link from
// outside. Stateless; main thread only.

#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

class OVDepositArrivedAlertRouterHandler : public OVRouterOpenInterceptor {
 public:
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&, const OVRouterItem&) override {
    return true;
  }
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};
