#pragma once
// A route's guard, or a handler that opens its page itself. Stateless: the router keeps one
// instance per class name (OVRouterClasses). Main thread only.

#include "Foundation/URLComponents.h"
#include "UTIL/ROUTER/OVRouterItem.h"

class OVRouterOpenInterceptor {
 public:
  virtual ~OVRouterOpenInterceptor() = default;

  // False stops the route; the guard has itself shown what the user is to see instead.
  virtual bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents& /*url*/,
                                                    const OVRouterItem& /*item*/) {
    return true;
  }
  virtual void customePageOpenHandleWithURL(const foundation::URLComponents& /*url*/,
                                            const OVRouterItem& /*item*/) {}
};
