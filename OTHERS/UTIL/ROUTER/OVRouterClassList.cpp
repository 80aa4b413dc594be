#include "UTIL/ROUTER/OVRouterClassList.h"

#include <memory>

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "COMMON/ROOT/OVAppTabRouterHandler.h"
#include "FOLLOW/VC/OVMasterOrderDetailController.h"
#include "LIVE/VC/OVLiveStreamingViewController.h"
#include "MARKETS/VC/OVMarketsIndicatorSettingController.h"
#include "MARKETS/VC/OVMarketsWatchSelectController.h"
#include "SETTING/VC/OVApplicationAboutUsViewController.h"
#include "SETTING/VC/OVApplicationEditPwdController.h"
#include "SETTING/VC/OVApplicationSettingController.h"
#include "SETTING/VC/OVLanguageSettingController.h"
#include "SETTING/VC/OVTradeMT5PwdChangeViewController.h"
#include "SETTING/VC/OVTradeMT5ViewController.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VC/OVApplicationTopupHistoryViewController.h"
#include "TOPUP/VC/OVApplicationTopupViewController.h"
#include "TOPUP/VC/OVBankCardListViewController.h"
#include "TRADE/VC/OVTradeHistoryListController.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/LOGIN/VC/OVApplicationRegisterController.h"
#include "USER/ME/VC/OVApplicationFeedbackController.h"
#include "USER/ME/VC/OVCustomerInfoViewController.h"
#include "USER/SERVICE/VC/OVSupportListViewController.h"
#include "UTIL/ROUTER/OVCalendarDetailRouterHandler.h"
#include "UTIL/ROUTER/OVDepositArrivedAlertRouterHandler.h"
#include "UTIL/ROUTER/OVIMChatDetailRouterHandler.h"
#include "UTIL/ROUTER/OVLoginRouterInterceptor.h"
#include "UTIL/ROUTER/OVMarketsWarningAlertRouterHandler.h"
#include "UTIL/ROUTER/OVRankRouterHandler.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "ADVISORY/VC/OVAdvisoryListController.h"
#include "ADVISORY/VC/OVAdvisoryNoticeListController.h"
#include "ADVISORY/VC/OVAdvisoryPagerController.h"
#include "ADVISORY/VC/OVAdvisoryTypeController.h"
#include "UTIL/ROUTER/OVRouterHandler.h"
#include "UTIL/ROUTER/OVRouterInterceptor.h"
#include "UTIL/ROUTER/OVWithdrawalRouterInterceptor.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuditResultViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawViewController.h"

namespace {

// Stand-in screens: class name and the page they stand for.
constexpr std::pair<const char*, const char*> kPlaceholderTargets[] = {
    {"OVApplicationSetPasswordController", "Set password"},
    {"OVInviteHomeController", "Invite friends"},
    {"OVRedPackageController", "Red packets"},
};


}  // namespace

void OVRouterRegisterClasses() {
  OVRouterClasses::registerInterceptor("OVAppTabRouterHandler", std::make_shared<OVAppTabRouterHandler>());
  OVRouterClasses::registerInterceptor("OVLoginRouterInterceptor",
                                       std::make_shared<OVLoginRouterInterceptor>());
  OVRouterClasses::registerInterceptor("OVOpenLiveAccountRouterInterceptor",
                                       std::make_shared<OVOpenLiveAccountRouterInterceptor>());
  OVRouterClasses::registerInterceptor("OVEmailProtocolsRouterInterceptor",
                                       std::make_shared<OVEmailProtocolsRouterInterceptor>());
  OVRouterClasses::registerInterceptor("OVKYCRouterInterceptor", std::make_shared<OVKYCRouterInterceptor>());
  OVRouterClasses::registerInterceptor("OVFirstDepositRouterInterceptor",
                                       std::make_shared<OVFirstDepositRouterInterceptor>());
  OVRouterClasses::registerInterceptor("OVOpenAccountRouterHandler", std::make_shared<OVOpenAccountRouterHandler>());
  OVRouterClasses::registerInterceptor("OVKYCRouterHandler", std::make_shared<OVKYCRouterHandler>());
  OVRouterClasses::registerInterceptor("OVRankRouterHandler", std::make_shared<OVRankRouterHandler>());
  OVRouterClasses::registerInterceptor("OVCalendarDetailRouterHandler",
                                       std::make_shared<OVCalendarDetailRouterHandler>());
  OVRouterClasses::registerInterceptor("OVDepositArrivedAlertRouterHandler",
                                       std::make_shared<OVDepositArrivedAlertRouterHandler>());
  OVRouterClasses::registerInterceptor("OVMarketsWarningAlertRouterHandler",
                                       std::make_shared<OVMarketsWarningAlertRouterHandler>());
  OVRouterClasses::registerInterceptor("OVMarketsDetailRouterHandler", std::make_shared<OVMarketsDetailRouterHandler>());
  OVRouterClasses::registerInterceptor("OVIMChatDetailRouterHandler",
                                       std::make_shared<OVIMChatDetailRouterHandler>());
  OVRouterClasses::registerInterceptor("OVWithdrawalRouterInterceptor",
                                       std::make_shared<OVWithdrawalRouterInterceptor>());

  OVRouterClasses::registerTargetClass<OVApplicationSettingController>("OVApplicationSettingController");
  OVRouterClasses::registerTargetClass<OVAdvisoryPagerController>("OVAdvisoryPagerController");
  OVRouterClasses::registerTargetClass<OVAdvisoryNoticeListController>("OVAdvisoryNoticeListController");
  OVRouterClasses::registerTargetClass<OVAdvisoryListController>("OVAdvisoryListController");
  OVRouterClasses::registerTargetClass<OVAdvisoryTypeController>("OVAdvisoryTypeController");
  OVRouterClasses::registerTargetClass<OVApplicationAboutUsViewController>("OVApplicationAboutUsViewController");
  OVRouterClasses::registerTargetClass<OVMarketsIndicatorSettingController>("OVMarketsIndicatorSettingController");
  OVRouterClasses::registerTargetClass<OVLanguageSettingController>("OVLanguageSettingController");
  OVRouterClasses::registerTargetClass<OVBrowerController>("OVBrowerController");
  OVRouterClasses::registerTargetClass<OVLiveStreamingViewController>("OVLiveStreamingViewController");
  OVRouterClasses::registerTargetClass<OVApplicationFeedbackController>("OVApplicationFeedbackController");
  OVRouterClasses::registerTargetClass<OVSupportListViewController>("OVSupportListViewController");
  OVRouterClasses::registerTargetClass<OVMarketsWatchSelectController>("OVMarketsWatchSelectController");
  OVRouterClasses::registerTargetClass<OVApplicationLogInController>("OVApplicationLogInController");
  OVRouterClasses::registerTargetClass<OVApplicationRegisterController>("OVApplicationRegisterController");
  OVRouterClasses::registerTargetClass<OVApplicationEditPwdController>("OVApplicationEditPwdController");
  OVRouterClasses::registerTargetClass<OVApplicationTopupViewController>("OVApplicationTopupViewController");
  OVRouterClasses::registerTargetClass<OVTradeMT5ViewController>("OVTradeMT5ViewController");
  OVRouterClasses::registerTargetClass<OVTradeMT5PwdChangeViewController>("OVTradeMT5PwdChangeViewController");
  OVRouterClasses::registerTargetClass<OVCustomerInfoViewController>("OVUserInfoController");
  OVRouterClasses::registerTargetClass<OVBankCardListViewController>("OVBankCardListViewController");
  OVRouterClasses::registerTargetClass<OVApplicationTopupAuditResultViewController>(
      "OVApplicationTopupAuditResultViewController");
  OVRouterClasses::registerTargetClass<OVApplicationTopupHistoryViewController>(
      "OVApplicationTopupHistoryViewController");
  OVRouterClasses::registerTargetClass<OVTradeClosePositionController>("OVTradeClosePositionController");
  OVRouterClasses::registerTargetClass<OVTradeCapitalFlowController>("OVTradeCapitalFlowController");
  OVRouterClasses::registerTargetClass<OVMasterOrderDetailController>("OVMasterOrderDetailController");
  OVRouterClasses::registerTargetClass<OVApplicationWithdrawViewController>("OVApplicationWithdrawViewController");
  OVRouterClasses::registerTargetClass<OVApplicationWithdrawAuditResultViewController>(
      "OVApplicationWithdrawAuditResultViewController");
  for (const auto& [name, page] : kPlaceholderTargets)
    OVRouterClasses::registerTarget(
        name, [page = std::string(page)](const OVRouterQuery&) -> ui::ViewControllerPtr {
          return std::make_shared<OVPlaceholderController>(page);
        });
}
