#include "MessageUI/MailComposeViewController.h"

#include "Foundation/WeakSelf.h"
#include "MessageUI/MailComposeTexts.h"
#include "Services/KitJournal.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/TextView.h"

#include <algorithm>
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
std::string journalLine(const char* what, const std::vector<std::string>& recipients) {
  std::string line = std::string("mail.") + what + " to";
  for (const auto& r : recipients) line += " " + r;
  return line;
}

constexpr double kBarHeight = 52;
constexpr double kRowHeight = 44;
constexpr double kInset = 16;
// The system blue and grey in their increased-contrast tones: both read on the white sheet and the grey bar.
const Color kTint = Color::rgb255(0, 64, 221);
const Color kCaption = Color::rgb255(108, 108, 112);
const Color kRule = Color::rgb255(200, 199, 204);
}  // namespace

bool MailComposeViewController::canSendMail() { return canSend(); }
void MailComposeViewController::setCanSendMail(bool can) { canSend() = can; }

void MailComposeViewController::setOutsideComposer(OutsideComposer composer) {
  outsideComposer() = std::move(composer);
}

std::optional<bool> MailComposeViewController::composeOutside(const std::vector<std::string>& recipients) {
  if (!outsideComposer()) return std::nullopt;
  KitJournal::note(journalLine("compose", recipients));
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
  KitJournal::note(journalLine("compose", recipients_));
}

std::shared_ptr<Label> MailComposeViewController::rowCaption(const std::string& text) {
  auto label = std::make_shared<Label>();
  label->setText(text);
  label->setFont(Font::systemFont(15));
  label->setTextColor(kCaption);
  view()->addSubview(label);
  return label;
}

void MailComposeViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const MailComposeTexts& texts = MailComposeTexts::forLanguage(language_);
  view()->setBackgroundColor(Color::whiteColor());

  bar_ = std::make_shared<View>();
  bar_->setBackgroundColor(Color::rgb255(247, 247, 247));
  view()->addSubview(bar_);
  auto barButton = [this](const std::string& title, bool bold, std::function<void()> action) {
    auto button = std::make_shared<Button>();
    button->setTitle(title);
    button->setTitleColor(kTint);
    button->titleLabel()->setFont(bold ? Font::boldSystemFont(17) : Font::systemFont(17));
    button->addTarget([action = std::move(action)](Control&, ControlEvent) { action(); }, ControlEventTouchUpInside);
    bar_->addSubview(button);
    return button;
  };
  auto weak = foundation::weakSelf(this);
  cancelButton_ = barButton(texts.cancel, false, [weak] {
    if (auto self = weak.lock()) self->finish(MailComposeResult::Cancelled);
  });
  sendButton_ = barButton(texts.send, true, [weak] {
    if (auto self = weak.lock()) {
      KitJournal::note(journalLine("send", self->recipients_));
      self->finish(MailComposeResult::Sent);
    }
  });
  titleLabel_ = std::make_shared<Label>();
  titleLabel_->setText(texts.title);
  titleLabel_->setFont(Font::boldSystemFont(17));
  titleLabel_->setTextAlignment(TextAlignment::Center);
  titleLabel_->setAdjustsFontSizeToFitWidth(true);
  titleLabel_->setMinimumScaleFactor(0.7);
  bar_->addSubview(titleLabel_);

  toLabel_ = rowCaption(texts.to);
  std::string to;
  for (const auto& r : recipients_) to += (to.empty() ? "" : ", ") + r;
  recipientsLabel_ = std::make_shared<Label>();
  recipientsLabel_->setText(to);
  recipientsLabel_->setFont(Font::systemFont(15));
  recipientsLabel_->setTextColor(kTint);
  view()->addSubview(recipientsLabel_);
  ccLabel_ = rowCaption(texts.ccBcc);
  subjectLabel_ = rowCaption(texts.subject);
  subjectField_ = std::make_shared<TextField>();
  subjectField_->setFont(Font::systemFont(15));
  view()->addSubview(subjectField_);
  bodyView_ = std::make_shared<TextView>();
  bodyView_->setFont(Font::systemFont(15));
  view()->addSubview(bodyView_);
  for (int i = 0; i < 4; ++i) {
    auto rule = std::make_shared<View>();
    rule->setBackgroundColor(kRule);
    view()->addSubview(rule);
    rules_.push_back(rule);
  }
}

void MailComposeViewController::viewDidLayoutSubviews() {
  ViewController::viewDidLayoutSubviews();
  if (!bar_) return;
  const Rect bounds = view()->bounds();
  const double width = bounds.size.width;
  const double top = safeAreaInsets().top;
  bar_->setFrame({0, 0, width, top + kBarHeight});
  // The buttons keep their words whole; the title takes what is left between them, centred.
  const double cancelWidth = cancelButton_->titleLabel()->sizeThatFits({0, 0}).width;
  const double sendWidth = sendButton_->titleLabel()->sizeThatFits({0, 0}).width;
  cancelButton_->setFrame({kInset, top, cancelWidth, kBarHeight});
  sendButton_->setFrame({width - kInset - sendWidth, top, sendWidth, kBarHeight});
  const double side = std::max(cancelWidth, sendWidth) + kInset + 8;
  titleLabel_->setFrame({side, top, std::max(0.0, width - 2 * side), kBarHeight});
  rules_[0]->setFrame({0, top + kBarHeight - 0.5, width, 0.5});

  // Each row: its caption, then what it holds from the caption's end to the right edge.
  double y = top + kBarHeight;
  auto row = [&](const std::shared_ptr<Label>& caption, const std::shared_ptr<View>& content, int rule) {
    const double captionWidth = caption->sizeThatFits({0, 0}).width;
    caption->setFrame({kInset, y, captionWidth, kRowHeight});
    const double x = kInset + captionWidth + 6;
    if (content) content->setFrame({x, y, std::max(0.0, width - kInset - x), kRowHeight});
    rules_[static_cast<size_t>(rule)]->setFrame({kInset, y + kRowHeight - 0.5, width - kInset, 0.5});
    y += kRowHeight;
  };
  row(toLabel_, recipientsLabel_, 1);
  row(ccLabel_, nullptr, 2);
  row(subjectLabel_, subjectField_, 3);
  bodyView_->setFrame({kInset - 4, y + 4, width - 2 * kInset + 8, std::max(0.0, bounds.size.height - y - 4)});
}

void MailComposeViewController::finish(MailComposeResult result, const std::optional<std::string>& failureReason) {
  if (finished_) return;
  finished_ = true;
  if (auto delegate = delegate_.lock()) delegate->mailComposeController(*this, result, failureReason);
}

}  // namespace ui
