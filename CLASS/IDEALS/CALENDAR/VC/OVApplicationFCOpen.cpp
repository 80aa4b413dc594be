#include "IDEALS/CALENDAR/VC/OVApplicationFCOpen.h"

#include "CATEGORY/OVCommon.h"
#include "IDEALS/CALENDAR/VC/OVApplicationFCDetailViewController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/ROUTER/OVRouter.h"

bool ov_calendarOpenLoginWhenSignedOut() {
  if (OVCustomerManager::sharedManager().isLogin()) return false;
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"));
  return true;
}

void ov_calendarOpenDetail(const std::shared_ptr<OVApplicationFCListModel>& model) {
  if (!model || ov_calendarOpenLoginWhenSignedOut()) return;
  auto detail = std::make_shared<OVApplicationFCDetailViewController>();
  detail->listModel = model;
  detail->setHidesBottomBarWhenPushed(true);
  auto top = OVCommon::currentViewController();
  auto* nav = top ? (top->navigationController() ? top->navigationController()
                                                 : dynamic_cast<ui::NavigationController*>(top.get()))
                  : nullptr;
  if (nav) nav->pushViewController(detail, true);
}
