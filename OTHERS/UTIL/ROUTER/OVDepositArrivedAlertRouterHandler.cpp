#include "UTIL/ROUTER/OVDepositArrivedAlertRouterHandler.h"

#include "ACCOUNT/ML/OVApplicationArriveDepositInfoModel.h"
#include "ACCOUNT/VW/OVApplicationArriveDepositPopup.h"
#include "Foundation/Log.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <boost/json/object.hpp>

void OVDepositArrivedAlertRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url,
                                                                      const OVRouterItem&) {
  // A link anyone can write must not show a reward popup: only the back end's notification may.
  if (OVRouter::currentRouteSource() != OVRouteSource::remoteNotification) {
    foundation::log::info("deposit-arrived link ignored: not from a notification");
    return OVRouter::explainRoute(OVLocalizedString("Route_Deposit_Notice_Only"));
  }
  if (!OVCustomerManager::sharedManager().isLogin()) {
    foundation::log::info("deposit-arrived link ignored: nobody is signed in");
    return OVRouter::explainRoute(OVLocalizedString("Route_Log_In_First"));
  }
  const auto query = OVRouter::queryDicFromURL(url);
  boost::json::object dic;
  if (query)
    for (const auto& [name, value] : *query) dic[name] = value;
  auto model = foundation::modelFromJson<OVApplicationArriveDepositInfoModel>(dic);
  if (!model || !model->u_figuresAreNumbers()) {
    foundation::log::warn("deposit-arrived link refused: a reward is not a number");
    return OVRouter::explainRoute(OVLocalizedString("Route_Incomplete"));
  }
  auto screen = OVRouter::currentViewController();
  if (!screen) return;
  OVApplicationArriveDepositPopup::viewWithModel(std::make_shared<OVApplicationArriveDepositInfoModel>(*model))
      ->ov_showAlertPopupOn(screen);
}
