#pragma once
// The mail composer: a screen that writes one e-mail to the recipients it is given and tells its
// delegate how it ended (cancelled, saved, sent, failed with a reason). This platform has no mail
// account of its own: whether one exists is a setting the desktop host or a test makes, each
// composer's recipients go to the kit journal, and the host or a test ends it with `finish`.
// A desktop host that has a mail program of its own installs an outside composer instead: the
// recipients go to it as a "mailto:" link and no screen is shown. Presented by its caller; main
// thread only.

#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class MailComposeResult { Cancelled, Saved, Sent, Failed };

class MailComposeViewController;

class MailComposeViewControllerDelegate {
 public:
  virtual ~MailComposeViewControllerDelegate() = default;
  // `failureReason` only with Failed (none when the failure gave none).
  virtual void mailComposeController(MailComposeViewController& /*controller*/, MailComposeResult /*result*/,
                                     const std::optional<std::string>& /*failureReason*/) {}
};

class MailComposeViewController : public ViewController {
 public:
  static bool canSendMail();
  // The host's or a test's answer to canSendMail (true until set).
  static void setCanSendMail(bool can);

  // The outside composer: takes a "mailto:" link, answers whether a mail program took it. An empty
  // one (the default) leaves composing to this screen.
  using OutsideComposer = std::function<bool(const std::string& mailtoLink)>;
  static void setOutsideComposer(OutsideComposer composer);
  // nullopt without an outside composer; else whether it took the recipients.
  static std::optional<bool> composeOutside(const std::vector<std::string>& recipients);
  // "mailto:" and the addresses, each written so that nothing in it can add a header or a body.
  static std::string mailtoLink(const std::vector<std::string>& recipients);

  void setToRecipients(std::vector<std::string> recipients);
  const std::vector<std::string>& toRecipients() const { return recipients_; }
  void setMailComposeDelegate(const std::shared_ptr<MailComposeViewControllerDelegate>& delegate) {
    delegate_ = delegate;
  }

  // The headless end of the composer: tells the delegate, once.
  void finish(MailComposeResult result, const std::optional<std::string>& failureReason = std::nullopt);

  void viewDidLoad() override;

 private:
  std::vector<std::string> recipients_;
  std::weak_ptr<MailComposeViewControllerDelegate> delegate_;
  bool finished_ = false;
};

}  // namespace ui
