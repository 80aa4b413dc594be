#include "MessageUI/MailComposeViewController.h"

#include "Services/KitJournal.h"
#include "UIKit/Views/Label.h"

namespace ui {

namespace {
bool& canSend() {
  static bool can = true;
  return can;
}
}  // namespace

bool MailComposeViewController::canSendMail() { return canSend(); }
void MailComposeViewController::setCanSendMail(bool can) { canSend() = can; }

void MailComposeViewController::setToRecipients(std::vector<std::string> recipients) {
  recipients_ = std::move(recipients);
  std::string line = "mail.compose to";
  for (const auto& r : recipients_) line += " " + r;
  KitJournal::note(std::move(line));
}

void MailComposeViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  view()->setBackgroundColor(Color::whiteColor());
  std::string to;
  for (const auto& r : recipients_) to += (to.empty() ? "" : ", ") + r;
  auto label = std::make_shared<Label>();
  label->setText("To: " + to);
  label->setFrame({16, 60, view()->bounds().width() - 32, 20});
  view()->addSubview(label);
}

void MailComposeViewController::finish(MailComposeResult result, const std::optional<std::string>& failureReason) {
  if (finished_) return;
  finished_ = true;
  if (auto delegate = delegate_.lock()) delegate->mailComposeController(*this, result, failureReason);
}

}  // namespace ui
