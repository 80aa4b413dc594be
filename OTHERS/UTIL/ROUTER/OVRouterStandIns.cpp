#include "UTIL/ROUTER/OVRouterStandIns.h"

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVPlaceholderRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents&,
                                                              const OVRouterItem&) {
  OVRouter::p_transition(0, nullptr, std::make_shared<OVPlaceholderController>(name_));
}
