#include "UTIL/ROUTER/OVCalendarDetailRouterHandler.h"

#include "IDEALS/CALENDAR/VC/OVApplicationFCDetailViewController.h"
#include "Foundation/Log.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVCalendarDetailRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url,
                                                                 const OVRouterItem&) {
  const auto query = OVRouter::queryDicFromURL(url);
  const auto it = query ? query->find("jsonParam") : OVRouterQuery::const_iterator{};
  auto release = query && it != query->end() ? foundation::modelFromJsonText<OVApplicationFCListModel>(it->second)
                                             : std::nullopt;
  if (!release) {
    foundation::log::info("calendar-detail link ignored: its jsonParam is no release");
    return OVRouter::explainRoute(OVLocalizedString("Route_No_Release"));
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
