#include "UTIL/ROUTER/OVRouterHandler.h"

#include "ACCOUNT/VC/OVApplicationAccountListController.h"
#include "CATEGORY/OVQueryHelper.h"
#include "Foundation/Log.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterInterceptor.h"

void OVOpenAccountRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents&,
                                                              const OVRouterItem& item) {
  std::string accountType = "LIVE";
  if (const auto query = OVQueryHelper::queryDicFromURL(item.url))
    if (const auto found = query->find("accountType"); found != query->end()) accountType = found->second;

  ui::NavigationController* navigation = OVRouterNavigationOf(OVRouterLeavePresentedScreen());
  if (!navigation) return;
  // A holder has nothing to open: they go to the accounts they hold (the route's log-in guard
  // has run before).
  if (accounts()->holdsAccountOfType(accountType))
    return OVRouterPushHidingBottomBar(navigation, std::make_shared<OVApplicationAccountListController>());
  if (accountType == "LIVE") accounts()->doOpenLiveAccoutOnController(navigation);
  else if (accountType == "DEMO") accounts()->doOpenDemoAccountOnController(navigation);
}

void OVKYCRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents&, const OVRouterItem&) {
  ui::NavigationController* navigation = OVRouterNavigationOf(OVRouterLeavePresentedScreen());
  if (navigation) accounts()->kycOnController(navigation);
}

void OVMarketsDetailRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url,
                                                                const OVRouterItem&) {
  boost::json::object params;
  if (const auto query = OVRouter::queryDicFromURL(url))
    for (const auto& [key, value] : *query) params[key] = value;
  // A link without a symbol has no page to show (an empty chart and dashes): it opens nothing.
  const auto* code = params.if_contains("symbolCode");
  if (!code || !code->is_string() || code->as_string().empty()) {
    foundation::log::warn("router: a symbol page link without a symbol is ignored");
    return OVRouter::explainRoute(OVLocalizedString("Route_No_Symbol"));
  }
  OVMarketsUtil::pushQuotationDetailWithParams(params);
}
