// The ways every screen leads the user to a trading account: a demo account on the spot, the
// live-account opening flow, identity verification, the live-only gate and the review sheet.
// Each decides from the manager's state; the screens they open belong to account opening.
#include "MARKETS/MANAGER/OVTradeAccountManager.h"

#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"
#include "ACCOUNT/VC/OVTradeActiveRealNameFillViewController.h"
#include "ACCOUNT/VW/OVTradeActiveLiveReviewSheetView.h"
#include "ACCOUNT/VW/OVTradeOpenDemoFinishedSheetView.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

using WeakNavigation = std::weak_ptr<ui::NavigationController>;

WeakNavigation weakNavigation(ui::NavigationController* controller) {
  if (!controller) return {};
  return std::static_pointer_cast<ui::NavigationController>(controller->shared_from_this());
}

void showLoading(const WeakNavigation& weak) {
  if (auto controller = weak.lock()) ov_showHUDLoading(controller->view());
}
void hideLoading(const WeakNavigation& weak) {
  if (auto controller = weak.lock()) ov_dismissHUDLoading(controller->view());
}
void showMessage(const WeakNavigation& weak, const std::string& text) {
  if (auto controller = weak.lock()) ov_showHUDMessage(controller->view(), text);
}

void pushHidingBottomBar(const WeakNavigation& weak, const ui::ViewControllerPtr& screen) {
  auto controller = weak.lock();
  if (!controller) return;
  screen->setHidesBottomBarWhenPushed(true);
  controller->pushViewController(screen, true);
}

ui::NavigationController* navigationOf(const std::shared_ptr<ui::ViewController>& controller) {
  if (!controller) return nullptr;
  if (auto* navigation = dynamic_cast<ui::NavigationController*>(controller.get())) return navigation;
  return controller->navigationController();
}

}  // namespace

void OVTradeAccountManager::p_openLogIn(const std::shared_ptr<ui::ViewController>& from) {
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), from);
}

void OVTradeAccountManager::doOpenDemoAccountOnController(ui::NavigationController* controller) {
  if (!OVCustomerManager::sharedManager().isLogin()) return;
  const WeakNavigation weak = weakNavigation(controller);
  // A holder who has no use for the opening is told why rather than left with nothing.
  const auto* live = liveAccount();
  if (live && !live->accountId.empty() && !live->underReview)
    return showMessage(weak, OVLocalizedString("Account_Live_Exists"));
  // Only a missing demo account, or an expired one that may be reset, is opened anew.
  if (const auto* demo = demoAccout(); demo && (!demo->expired || !demo->canReset))
    return showMessage(weak, OVLocalizedString("Account_Demo_Exists"));

  showLoading(weak);
  std::weak_ptr<OVTradeAccountManager> manager = weak_from_this();
  openMTAccountWithLiveStatus(false, "", [weak, manager](const OVResponse& r) {
    hideLoading(weak);
    if (r.responseCode != 200) return showMessage(weak, r.responseMessage);
    auto sheet = OVBasePopup::create<OVTradeOpenDemoFinishedSheetView>();
    sheet->setOnDismissBlock([] {
      auto top = OVCommon::currentViewController();
      if (auto* navigation = top ? top->navigationController() : nullptr) navigation->popToRootViewController(true);
    });
    sheet->ov_showSheetPopupOn(OVRouter::currentViewController());
    if (auto self = manager.lock()) self->getMTAccountList(nullptr);
    OVApplicationAnalytics::ov_logEvent("openDemoAccount");
  });
}

void OVTradeAccountManager::doOpenLiveAccoutOnController(ui::NavigationController* controller) {
  if (!OVCustomerManager::sharedManager().isLogin()) return p_openLogIn(OVRouter::currentViewController());
  const WeakNavigation weak = weakNavigation(controller);
  if (status() == 2) return showMessage(weak, OVLocalizedString("Account_Live_Exists"));
  showLoading(weak);
  getMTOpenUserInfoOnCompletionBlock([weak](bool success, const std::optional<std::string>& message) {
    hideLoading(weak);
    if (!success) return showMessage(weak, message.value_or(""));
    pushHidingBottomBar(weak, std::make_shared<OVTradeActiveAccountFlowController>());
  });
}

void OVTradeAccountManager::kycOnController(ui::NavigationController* controller) {
  if (!OVCustomerManager::sharedManager().isLogin()) return p_openLogIn(OVRouter::currentViewController());
  const WeakNavigation weak = weakNavigation(controller);
  showLoading(weak);
  std::weak_ptr<OVTradeAccountManager> manager = weak_from_this();
  // A failed refresh acts on the status last known.
  getKycStatusOnCompletionBlock([weak, manager](bool, const std::optional<std::string>&) {
    hideLoading(weak);
    auto self = manager.lock();
    if (!self) return;
    switch (self->openInfoStatus()) {
      case 1:
        return showOpenLiveReviewSheet(nullptr);
      case 3:
        return showMessage(weak, OVLocalizedString("Kyc_Already_Approved"));
      default:
        return pushHidingBottomBar(weak, std::make_shared<OVTradeActiveRealNameFillViewController>());
    }
  });
}

bool OVTradeAccountManager::checkHasLiveAccessAndHanleOpenLiveAccess(const std::shared_ptr<ui::ViewController>& controller) {
  if (!OVCustomerManager::sharedManager().isLogin()) {
    p_openLogIn(controller);
    return false;
  }
  if (const auto* current = currentAccount(); current && !current->isDemoAccount()) return true;
  // The opening path does nothing for a live account that exists; its holder learns why instead.
  if (const auto* live = liveAccount(); live && live->underReview) {
    showOpenLiveReviewSheet(nullptr);
    return false;
  }
  doOpenLiveAccoutOnController(navigationOf(controller));
  return false;
}

void OVTradeAccountManager::showOpenLiveReviewSheet(std::function<void()> onDismiss) {
  auto sheet = OVBasePopup::create<OVTradeActiveLiveReviewSheetView>();
  sheet->setOnDismissBlock(std::move(onDismiss));
  sheet->ov_showSheetPopupOn(OVCommon::currentViewController());
}
