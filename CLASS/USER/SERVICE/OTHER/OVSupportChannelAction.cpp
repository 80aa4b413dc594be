#include "USER/SERVICE/OTHER/OVSupportChannelAction.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "RUNINFO/OVSupportModel.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LIVECHAT/OVLiveChatManager.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"

namespace {
enum Kind : std::int64_t { kUdesk = 0, kPhone = 1, kEmail = 2, kFirstMessenger = 3, kLastMessenger = 7, kLiveChat = 8 };
}

void OVSupportChannelAction::perform(const OVSupportModel& channel, const ui::ViewControllerPtr& presenter,
                                     const std::shared_ptr<ui::MailComposeViewControllerDelegate>& mailDelegate) {
  auto& app = ui::Application::sharedApplication();
  switch (channel.u_type) {
    case kUdesk: {
      if (!presenter) return;
      auto browser = OVBrowerController::initWithURL(OVH5::localizationUdeskUrl(channel.webLink), "");
      browser->setHidesBottomBarWhenPushed(true);
      if (auto* navigation = presenter->navigationController()) navigation->pushViewController(browser, true);
      return;
    }
    case kPhone: {
      const std::string tel = "tel:" + channel.info;
      if (app.canOpenURL(tel)) return app.openURL(tel);
      return p_alert("Service_UnSupportPhone", presenter);
    }
    case kEmail: return p_mail(channel.info, presenter, mailDelegate);
    case kLiveChat: return OVLiveChatManager::show(channel.info);
    default: break;
  }
  if (channel.u_type < kFirstMessenger || channel.u_type > kLastMessenger) return;
  if (!channel.appLink.empty() && app.canOpenURL(channel.appLink)) return app.openURL(channel.appLink);
  // Not installed: the web page, without asking.
  if (!channel.webLink.empty()) app.openURL(channel.webLink);
}

void OVSupportChannelAction::p_alert(const std::string& key, const ui::ViewControllerPtr& presenter) {
  if (!presenter) return;
  auto popup = OVPopup::viewWithTitle(std::nullopt, OVLocalizedString(key),
                                      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, nullptr)});
  popup->ov_showAlertPopupOn(presenter);
}

void OVSupportChannelAction::p_mail(const std::string& address, const ui::ViewControllerPtr& presenter,
                                    const std::shared_ptr<ui::MailComposeViewControllerDelegate>& mailDelegate) {
  if (!ui::MailComposeViewController::canSendMail()) return p_alert("Service_UnEmailDisable", presenter);
  // The desktop's own mail program writes it where there is one.
  if (const auto taken = ui::MailComposeViewController::composeOutside({address})) {
    if (!*taken) p_alert("Service_UnEmailDisable", presenter);
    return;
  }
  if (!presenter) return;
  auto composer = std::make_shared<ui::MailComposeViewController>();
  composer->setToRecipients({address});
  // The composer speaks the language the app was switched to, not only the device's.
  composer->setLanguage(OVLocalized::sharedInstance().currentLanguage().value_or("en"));
  composer->setMailComposeDelegate(mailDelegate);
  presenter->presentViewController(composer, true);
}

void OVSupportChannelAction::finishMail(const ui::ViewControllerPtr& presenter, ui::MailComposeResult result,
                                        const std::optional<std::string>& failureReason) {
  std::string message;
  if (result == ui::MailComposeResult::Sent) message = OVLocalizedString("Msg_Successful");
  if (result == ui::MailComposeResult::Failed && failureReason) message = OVLocalizedString(*failureReason);
  if (!presenter) return;
  presenter->dismissViewController(true);
  if (!message.empty()) ov_showHUDMessage(presenter->view(), message);
}
