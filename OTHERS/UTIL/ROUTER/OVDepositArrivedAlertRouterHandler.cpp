#include "UTIL/ROUTER/OVDepositArrivedAlertRouterHandler.h"

#include "ACCOUNT/ML/OVApplicationArriveDepositInfoModel.h"
#include "ACCOUNT/VW/OVApplicationArriveDepositPopup.h"
#include "Foundation/Log.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <boost/json/object.hpp>

void OVDepositArrivedAlertRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url,
                                                                      const OVRouterItem&) {
  if (OVRouter::currentRouteSource() != OVRouteSource::remoteNotification ||
      !OVCustomerManager::sharedManager().isLogin()) {
    foundation::log::info("deposit-arrived link ignored: not from a notification to a signed-in user");
    return;
  }
  const auto query = OVRouter::queryDicFromURL(url);
  if (!query) return;
  boost::json::object dic;
  for (const auto& [name, value] : *query) dic[name] = value;
  auto model = foundation::modelFromJson<OVApplicationArriveDepositInfoModel>(dic);
  if (!model) return;
  if (!model->u_figuresAreNumbers()) {
    foundation::log::warn("deposit-arrived link refused: a reward is not a number");
    return;
  }
  auto screen = OVRouter::currentViewController();
  if (!screen) return;
  OVApplicationArriveDepositPopup::viewWithModel(std::make_shared<OVApplicationArriveDepositInfoModel>(*model))
      ->ov_showAlertPopupOn(screen);
}
