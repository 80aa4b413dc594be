#include "UTIL/ROUTER/OVRouterClassList.h"

#include <memory>

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "COMMON/ROOT/OVAppTabRouterHandler.h"
#include "SETTING/VC/OVApplicationSettingController.h"
#include "SETTING/VC/OVLanguageSettingController.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "UTIL/ROUTER/OVRouterStandIns.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"

namespace {

// Stand-in screens: class name and the page they stand for.
constexpr std::pair<const char*, const char*> kPlaceholderTargets[] = {
    {"OVSupportListViewController", "Customer service"},
    {"OVApplicationLogInController", "Log in"},
    {"OVApplicationRegisterController", "Register"},
    {"OVApplicationFeedbackController", "Feedback"},
    {"OVApplicationSetPasswordController", "Set password"},
    {"OVApplicationAboutUsController", "About us"},
    {"OVMT5AccountController", "Trading account"},
    {"OVMT5SetPasswordController", "Trading account password"},
    {"OVLiveStreamingViewController", "Live room"},
    {"OVInviteHomeController", "Invite friends"},
    {"OVMarketsSearchController", "Add symbol"},
    {"OVApplicationTopupViewController", "Deposit"},
    {"OVApplicationWithdrawViewController", "Withdrawal"},
    {"OVApplicationTopupHistoryViewController", "Funds records"},
    {"OVApplicationBankCardController", "Cards"},
    {"OVRedPackageController", "Red packets"},
    {"OVMessageCenterController", "Messages"},
    {"OVNoticeListController", "Notices"},
    {"OVAdvisoryListController", "Message list"},
    {"OVUserInfoController", "Profile"},
};

// Stand-in handlers: class name and the page they open.
constexpr std::pair<const char*, const char*> kPlaceholderHandlers[] = {
    {"OVOpenAccountRouterHandler", "Open account"},
    {"OVKYCRouterHandler", "Identity verification"},
    {"OVMarketsDetailRouterHandler", "Symbol detail"},
    {"OVMarketsWarningAlertRouterHandler", "Price alert"},
    {"OVDepositArrivedAlertRouterHandler", "Deposit arrived"},
    {"OVRankRouterHandler", "Rankings"},
    {"OVCalendarDetailRouterHandler", "Calendar detail"},
    {"OVIMChatDetailRouterHandler", "Chat"},
};

// Stand-in guards that let every route go on until their features land.
constexpr const char* kPassingGuards[] = {
    "OVOpenLiveAccountRouterInterceptor", "OVEmailProtocolsRouterInterceptor", "OVKYCRouterInterceptor",
    "OVFirstDepositRouterInterceptor",    "OVWithdrawalRouterInterceptor",
};

}  // namespace

void OVRouterRegisterClasses() {
  OVRouterClasses::registerInterceptor("OVAppTabRouterHandler", std::make_shared<OVAppTabRouterHandler>());
  OVRouterClasses::registerInterceptor("OVLoginRouterInterceptor",
                                       std::make_shared<OVLoginRouterInterceptor>());
  for (const char* name : kPassingGuards)
    OVRouterClasses::registerInterceptor(name, std::make_shared<OVRouterOpenInterceptor>());
  for (const auto& [name, page] : kPlaceholderHandlers)
    OVRouterClasses::registerInterceptor(name, std::make_shared<OVPlaceholderRouterHandler>(page));

  OVRouterClasses::registerTargetClass<OVApplicationSettingController>("OVApplicationSettingController");
  OVRouterClasses::registerTargetClass<OVLanguageSettingController>("OVLanguageSettingController");
  OVRouterClasses::registerTargetClass<OVBrowerController>("OVBrowerController");
  for (const auto& [name, page] : kPlaceholderTargets)
    OVRouterClasses::registerTarget(
        name, [page = std::string(page)](const OVRouterQuery&) -> ui::ViewControllerPtr {
          return std::make_shared<OVPlaceholderController>(page);
        });
}
