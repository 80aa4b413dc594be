#include "MessageUI/MailComposeViewController.h"

#include "Services/KitJournal.h"
#include "UIKit/Views/Label.h"

#include <cctype>

namespace ui {

namespace {
bool& canSend() {
  static bool can = true;
  return can;
}
MailComposeViewController::OutsideComposer& outsideComposer() {
  static MailComposeViewController::OutsideComposer composer;
  return composer;
}
std::string journalLine(const std::vector<std::string>& recipients) {
  std::string line = "mail.compose to";
  for (const auto& r : recipients) line += " " + r;
  return line;
}
}  // namespace

bool MailComposeViewController::canSendMail() { return canSend(); }
void MailComposeViewController::setCanSendMail(bool can) { canSend() = can; }

void MailComposeViewController::setOutsideComposer(OutsideComposer composer) {
  outsideComposer() = std::move(composer);
}

std::optional<bool> MailComposeViewController::composeOutside(const std::vector<std::string>& recipients) {
  if (!outsideComposer()) return std::nullopt;
  KitJournal::note(journalLine(recipients));
  return outsideComposer()(mailtoLink(recipients));
}

std::string MailComposeViewController::mailtoLink(const std::vector<std::string>& recipients) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string link = "mailto:";
  for (size_t i = 0; i < recipients.size(); ++i) {
    if (i) link += ',';
    for (const unsigned char c : recipients[i]) {
      const bool plain = std::isalnum(c) || c == '@' || c == '.' || c == '-' || c == '_' || c == '+' || c == '~';
      if (plain) {
        link += char(c);
      } else {
        link += '%';
        link += kHex[c >> 4];
        link += kHex[c & 15];
      }
    }
  }
  return link;
}

void MailComposeViewController::setToRecipients(std::vector<std::string> recipients) {
  recipients_ = std::move(recipients);
  KitJournal::note(journalLine(recipients_));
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
