#include "UTIL/ROUTER/OVCalendarDetailRouterHandler.h"

#include "IDEALS/CALENDAR/VC/OVApplicationFCDetailViewController.h"
#include "Foundation/Log.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVCalendarDetailRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url,
                                                                 const OVRouterItem&) {
  const auto query = OVRouter::queryDicFromURL(url);
  if (!query) return;
  const auto it = query->find("jsonParam");
  if (it == query->end()) return;
  auto release = foundation::modelFromJsonText<OVApplicationFCListModel>(it->second);
  if (!release) {
    foundation::log::info("calendar-detail link ignored: its jsonParam is no release");
    return;
  }
  // A popup on top (a home alert) has no stack of its own: the page goes on the one below it.
  auto* nav = OVRouter::navigationControllerOnTop();
  if (!nav) {
    foundation::log::info("calendar-detail link ignored: no navigation stack on top");
    return;
  }
  auto detail = std::make_shared<OVApplicationFCDetailViewController>();
  detail->listModel = std::make_shared<OVApplicationFCListModel>(std::move(*release));
  detail->setHidesBottomBarWhenPushed(true);
  nav->pushViewController(detail, true);
}
