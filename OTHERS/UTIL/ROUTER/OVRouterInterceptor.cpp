#include "UTIL/ROUTER/OVRouterInterceptor.h"

#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/OVCommon.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/UserDefaults.h"
#include "TOPUP/API/OVInitialTopupNetService.h"
#include "TOPUP/VC/OVApplicationPathwayListViewController.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "TOPUP/VC/OVInitialTopupViewController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

// The screen a container shows: the selected tab, the top of a stack.
ui::ViewControllerPtr shownScreenIn(ui::ViewControllerPtr screen) {
  for (int depth = 0; screen && depth < 16; ++depth) {
    ui::ViewControllerPtr next;
    if (auto* tabs = dynamic_cast<ui::TabBarController*>(screen.get())) next = tabs->selectedViewController();
    else if (auto* navigation = dynamic_cast<ui::NavigationController*>(screen.get())) next = navigation->topViewController();
    if (!next) break;
    screen = std::move(next);
  }
  return screen;
}

void pushHidingBottomBar(ui::NavigationController* navigation, const ui::ViewControllerPtr& screen) {
  if (!navigation) return;
  screen->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(screen, true);
}

}  // namespace

std::shared_ptr<ui::ViewController> OVRouterLeavePresentedScreen() {
  ui::ViewControllerPtr top = OVRouter::currentViewController();
  if (!top) return nullptr;
  ui::ViewController* presenter = top->presentingViewController();
  if (!presenter) return top;
  // The presenter is the root of its presentation context (a tab bar, a stack): the route goes
  // on from the screen it shows.
  ui::ViewControllerPtr beneath = presenter->shared_from_this();
  top->dismissViewController(false);
  return shownScreenIn(std::move(beneath));
}

ui::NavigationController* OVRouterNavigationOf(const std::shared_ptr<ui::ViewController>& screen) {
  return OVRouter::navigationControllerFromController(screen.get());
}

void OVRouterPushHidingBottomBar(ui::NavigationController* navigation, const std::shared_ptr<ui::ViewController>& page) {
  pushHidingBottomBar(navigation, page);
}

void OVRouterAskFromLeftScreen(const std::function<void(std::function<void(const OVResponse&)>)>& send,
                               std::function<void(const ui::ViewControllerPtr&, const OVResponse&)> answered) {
  const ui::ViewControllerPtr screen = OVRouterLeavePresentedScreen();
  if (!screen) return;
  ov_showHUDLoading(screen->view());
  std::weak_ptr<ui::ViewController> weakScreen = screen;
  send([weakScreen, answered = std::move(answered)](const OVResponse& r) {
    auto kept = weakScreen.lock();
    if (!kept) return;
    ov_dismissHUDLoading(kept->view());
    answered(kept, r);
  });
}

bool OVOpenLiveAccountRouterInterceptor::checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&,
                                                                              const OVRouterItem&) {
  ui::NavigationController* navigation = OVRouterNavigationOf(OVRouterLeavePresentedScreen());
  if (!navigation) return false;
  return accounts()->checkHasLiveAccessAndHanleOpenLiveAccess(navigation->shared_from_this());
}

bool OVEmailProtocolsRouterInterceptor::checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&,
                                                                             const OVRouterItem&) {
  ui::NavigationController* navigation = OVRouterNavigationOf(OVRouterLeavePresentedScreen());
  const bool accepted = foundation::UserDefaults::standardUserDefaults().boolForKey(appendUserID(kAcceptProtocolsKey));
  if (!accounts()->boundEmail().empty() && accepted) return true;
  // A live account was opened with its agreements accepted: the flag only records this device's
  // copy of that, and a holder is never sent back through the opening.
  if (accounts()->status() == 2 && !accounts()->boundEmail().empty()) return true;
  if (accounts()->status() == 2) {
    // A live account without the flag (a reinstall): the flow shows the e-mail or agreements page.
    pushHidingBottomBar(navigation, std::make_shared<OVTradeActiveAccountFlowController>());
  } else {
    accounts()->doOpenLiveAccoutOnController(navigation);
  }
  return false;
}

bool OVKYCRouterInterceptor::checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&,
                                                                  const OVRouterItem&) {
  if (accounts()->openInfoStatus() == 3) return true;
  std::weak_ptr<OVRouterAccountState> weakAccounts = accounts();
  auto verify = ZUDAlertAction::actionWithTitle(OVLocalizedString("Home_Authorization"), 1, [weakAccounts] {
    auto accounts = weakAccounts.lock();
    ui::NavigationController* navigation = OVRouterNavigationOf(OVRouterLeavePresentedScreen());
    if (accounts && navigation) accounts->kycOnController(navigation);
  });
  // Cancel lets the user back out: the alert is the only way off it.
  OVPopup::viewWithTitle(std::string(), OVLocalizedString("Mine_Kyc_To_Withdraw"),
                         {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr), verify})
      ->ov_showAlertPopupOn(OVCommon::currentViewController());
  return false;
}

OVFirstDepositRouterInterceptor::Request OVFirstDepositRouterInterceptor::promotionRequest() {
  return [](Completion completion) {
    OVInitialTopupNetService::getActivityDepositInfoWithModelClass(OVModelClass::of<OVApplicationTopupActivityInfoModel>(),
                                                                   std::move(completion));
  };
}

bool OVFirstDepositRouterInterceptor::checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&,
                                                                           const OVRouterItem&) {
  OVRouterAskFromLeftScreen(request_, [](const ui::ViewControllerPtr& kept, const OVResponse& r) {
    ui::ViewControllerPtr page;
    if (r.responseCode == 200) {
      auto promotion = std::make_shared<OVInitialTopupViewController>();
      promotion->setInfoModel(r.model<OVApplicationTopupActivityInfoModel>());
      page = std::move(promotion);
    } else {
      page = std::make_shared<OVApplicationPathwayListViewController>();
    }
    pushHidingBottomBar(OVRouterNavigationOf(kept), page);
  });
  return false;
}
