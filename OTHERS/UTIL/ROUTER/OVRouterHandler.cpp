#include "UTIL/ROUTER/OVRouterHandler.h"

#include "CATEGORY/OVQueryHelper.h"
#include "UTIL/ROUTER/OVRouterInterceptor.h"

void OVOpenAccountRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents&,
                                                              const OVRouterItem& item) {
  std::string accountType = "LIVE";
  if (const auto query = OVQueryHelper::queryDicFromURL(item.url))
    if (const auto found = query->find("accountType"); found != query->end()) accountType = found->second;

  ui::NavigationController* navigation = OVRouterNavigationOf(OVRouterLeavePresentedScreen());
  if (!navigation) return;
  if (accountType == "LIVE") accounts()->doOpenLiveAccoutOnController(navigation);
  else if (accountType == "DEMO") accounts()->doOpenDemoAccountOnController(navigation);
}

void OVKYCRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents&, const OVRouterItem&) {
  ui::NavigationController* navigation = OVRouterNavigationOf(OVRouterLeavePresentedScreen());
  if (navigation) accounts()->kycOnController(navigation);
}
