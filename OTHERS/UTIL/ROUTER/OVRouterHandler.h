#pragma once
// The account handlers of the route table: they open no page of their own but start account
// opening (live, or demo when the entry's own URL says "accountType=DEMO") or identity
// verification through the trading-account manager, from the screen beneath any presented one.
// Stateless but for the manager they are given; the router keeps one of each. Main thread only.

#include "UTIL/ROUTER/OVRouterAccountState.h"
#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

#include <memory>

class OVOpenAccountRouterHandler : public OVRouterAccountInterceptor {
 public:
  using OVRouterAccountInterceptor::OVRouterAccountInterceptor;
  // The route entry decides, not the opened URL: a link cannot turn live opening into demo.
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};

class OVKYCRouterHandler : public OVRouterAccountInterceptor {
 public:
  using OVRouterAccountInterceptor::OVRouterAccountInterceptor;
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};

// The quotation-detail route: opens the symbol detail screen with the link's query
// ("symbolCode", and "desc" when present). It has no guard.
class OVMarketsDetailRouterHandler : public OVRouterOpenInterceptor {
 public:
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
};
