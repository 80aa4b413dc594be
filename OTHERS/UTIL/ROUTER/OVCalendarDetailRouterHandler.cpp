#include "UTIL/ROUTER/OVCalendarDetailRouterHandler.h"

#include "IDEALS/CALENDAR/VC/OVApplicationFCDetailViewController.h"
#include "Foundation/Log.h"
#include "Foundation/PercentEncoding.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterTopNavigation.h"

void OVCalendarDetailRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url,
                                                                 const OVRouterItem&) {
  const auto query = OVRouter::queryDicFromURL(url);
  if (!query) return;
  const auto it = query->find("jsonParam");
  if (it == query->end()) return;
  // The router escapes the route text once more, so a link that carried its JSON percent-encoded
  // reads here still encoded; one that carried it raw reads as JSON.
  auto release = foundation::modelFromJsonText<OVApplicationFCListModel>(it->second);
  if (!release)
    if (const auto decoded = foundation::removingPercentEncoding(it->second))
      release = foundation::modelFromJsonText<OVApplicationFCListModel>(*decoded);
  if (!release) {
    foundation::log::info("calendar-detail link ignored: its jsonParam is no release");
    return;
  }
  ui::NavigationController* nav = ovTopNavigationController();
  if (!nav) {
    foundation::log::info("calendar-detail link ignored: no navigation stack on top");
    return;
  }
  auto detail = std::make_shared<OVApplicationFCDetailViewController>();
  detail->listModel = std::make_shared<OVApplicationFCListModel>(std::move(*release));
  detail->setHidesBottomBarWhenPushed(true);
  nav->pushViewController(detail, true);
}
