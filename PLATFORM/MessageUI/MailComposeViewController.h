#pragma once
// The mail composer: a screen that writes one e-mail to the recipients it is given and tells its
// delegate how it ended (cancelled, saved, sent, failed with a reason). It shows a bar with Cancel,
// its title and Send, the address rows, a subject field and the message body, in the language it
// is given. This platform has no mail account of its own: whether one exists is a setting the
// desktop host or a test makes; each composer's recipients go to the kit journal, Send hands the
// message on as sent (the recipients journaled, never the words) and Cancel ends it unsent, as
// does the host or a test with `finish`.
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

class Button;
class Label;
class TextField;
class TextView;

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
  // The words of the bar and rows ("en" until set; see MailComposeTexts).
  void setLanguage(std::string language) { language_ = std::move(language); }
  const std::vector<std::string>& toRecipients() const { return recipients_; }
  void setMailComposeDelegate(const std::shared_ptr<MailComposeViewControllerDelegate>& delegate) {
    delegate_ = delegate;
  }

  // The headless end of the composer: tells the delegate, once.
  void finish(MailComposeResult result, const std::optional<std::string>& failureReason = std::nullopt);

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

 private:
  std::shared_ptr<Label> rowCaption(const std::string& text);

  std::vector<std::string> recipients_;
  std::string language_ = "en";
  std::shared_ptr<View> bar_;
  std::shared_ptr<Button> cancelButton_, sendButton_;
  std::shared_ptr<Label> titleLabel_, toLabel_, recipientsLabel_, ccLabel_, subjectLabel_;
  std::shared_ptr<TextField> subjectField_;
  std::shared_ptr<TextView> bodyView_;
  std::vector<std::shared_ptr<View>> rules_;
  std::weak_ptr<MailComposeViewControllerDelegate> delegate_;
  bool finished_ = false;
};

}  // namespace ui
