#include "UTIL/ROUTER/OVLoginRouterInterceptor.h"

#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/ROUTER/OVRouter.h"

bool OVLoginRouterInterceptor::checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&,
                                                                    const OVRouterItem&) {
  if (OVCustomerManager::sharedManager().isLogin()) return true;
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"));
  return false;
}
