#include "UTIL/ROUTER/OVMarketsWarningAlertRouterHandler.h"

#include "Foundation/Log.h"
#include "Foundation/ModelMapping.h"
#include "MARKETS/ML/OVMarketsWarningNotificationModel.h"
#include "MARKETS/VW/OVMarketsWarningAlert.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <cstdlib>

void OVMarketsWarningAlertRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url,
                                                                      const OVRouterItem&) {
  const auto query = OVRouter::queryDicFromURL(url);
  const auto json = query ? query->find("jsonParam") : OVRouterQuery::const_iterator{};
  auto model = query && json != query->end()
                   ? foundation::modelFromJsonText<OVMarketsWarningNotificationModel>(json->second)
                   : std::nullopt;
  if (!model) return OVRouter::explainRoute(OVLocalizedString("Route_No_Alert"));
  if (!model->u_figuresAreNumbers()) {
    foundation::log::warn("fired-alert link refused: a price is not a number");
    return OVRouter::explainRoute(OVLocalizedString("Route_No_Alert"));
  }
  const auto flag = query->find("detailFlag");
  const bool tapped = flag != query->end() && std::atoll(flag->second.c_str()) == 1 &&
                      flag->second.find_first_not_of("0123456789") == std::string::npos;
  if (tapped || OVRouter::currentRouteSource() != OVRouteSource::remoteNotification) {
    OVRouter::openURLString(OVMarketsWarningAlert::detailRoute(model->symbolCode), nullptr);
    return;
  }
  auto screen = OVRouter::currentViewController();
  if (!screen) return;
  OVMarketsWarningAlert::viewWithModel(std::make_shared<OVMarketsWarningNotificationModel>(std::move(*model)))
      ->ov_showAlertPopupOn(screen);
}
