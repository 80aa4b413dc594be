#pragma once
// What a tap on a customer-service channel does, by its kind: the help desk in the in-app
// browser, a phone call, an e-mail in the mail composer, a messenger (its application, else its
// web page) or the support chat, on the screen that presents it. The composer's end comes back to
// the starter's delegate, which hands it to `finishMail`. Class operations only; main thread.

#include "MessageUI/MailComposeViewController.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <optional>
#include <string>

struct OVSupportModel;

class OVSupportChannelAction {
 public:
  OVSupportChannelAction() = delete;

  static void perform(const OVSupportModel& channel, const ui::ViewControllerPtr& presenter,
                      const std::shared_ptr<ui::MailComposeViewControllerDelegate>& mailDelegate);
  // Dismisses the composer from the screen that presented it and shows what came of the mail there.
  static void finishMail(const ui::ViewControllerPtr& presenter, ui::MailComposeResult result,
                         const std::optional<std::string>& failureReason);

 private:
  static void p_alert(const std::string& key, const ui::ViewControllerPtr& presenter);
  static void p_mail(const std::string& address, const ui::ViewControllerPtr& presenter,
                     const std::shared_ptr<ui::MailComposeViewControllerDelegate>& mailDelegate);
};
