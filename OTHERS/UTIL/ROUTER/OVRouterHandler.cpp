#include "UTIL/ROUTER/OVRouterHandler.h"

#include "CATEGORY/OVQueryHelper.h"
#include "Foundation/Log.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"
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

void OVMarketsDetailRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url,
                                                                const OVRouterItem&) {
  boost::json::object params;
  if (const auto query = OVRouter::queryDicFromURL(url))
    for (const auto& [key, value] : *query) params[key] = value;
  // A link without a symbol has no page to show (an empty chart and dashes): it opens nothing.
  const auto* code = params.if_contains("symbolCode");
  if (!code || !code->is_string() || code->as_string().empty()) {
    foundation::log::warn("router: a symbol page link without a symbol is ignored");
    return;
  }
  OVMarketsUtil::pushQuotationDetailWithParams(params);
}
