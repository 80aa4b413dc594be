#include "UTIL/ROUTER/OVRouterStandIns.h"

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/ROUTER/OVRouter.h"

bool OVLoginRouterInterceptor::checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&,
                                                                    const OVRouterItem&) {
  if (OVCustomerManager::sharedManager().isLogin()) return true;
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"));
  return false;
}

void OVPlaceholderRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents&,
                                                              const OVRouterItem&) {
  OVRouter::p_transition(0, nullptr, std::make_shared<OVPlaceholderController>(name_));
}
