#include "MessageUI/MailComposeViewController.h"

#include "Services/KitJournal.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "support/ControllerTesting.h"
#include "support/CutLabels.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui {
namespace {

void collectTexts(const View& view, std::vector<std::string>& texts) {
  if (const auto* label = dynamic_cast<const Label*>(&view); label && !label->text().empty())
    texts.push_back(label->text());
  for (const auto& child : view.subviews()) collectTexts(*child, texts);
}

Button* buttonTitled(View& view, const std::string& title) {
  if (auto* button = dynamic_cast<Button*>(&view); button && button->titleLabel()->text() == title) return button;
  for (const auto& child : view.subviews())
    if (auto* found = buttonTitled(*child, title)) return found;
  return nullptr;
}

struct Ending : MailComposeViewControllerDelegate {
  std::vector<MailComposeResult> results;
  void mailComposeController(MailComposeViewController&, MailComposeResult result,
                             const std::optional<std::string>&) override {
    results.push_back(result);
  }
};

class MailComposer : public testsupport::ControllerTest {
 protected:
  std::shared_ptr<MailComposeViewController> open(const std::string& language, double width = 375) {
    screen_.emplace(Screen::Metrics{.portraitSize = {width, 667}});
    window = std::make_shared<Window>();
    auto composer = std::make_shared<MailComposeViewController>();
    composer->setToRecipients({"support@demo.invalid"});
    composer->setLanguage(language);
    composer->setMailComposeDelegate(ending);
    show(composer);
    window->layoutIfNeeded();
    return composer;
  }
  std::vector<std::string> texts(MailComposeViewController& composer) {
    std::vector<std::string> out;
    collectTexts(*composer.view(), out);
    return out;
  }

  std::shared_ptr<Ending> ending = std::make_shared<Ending>();
  std::optional<ScopedMainScreen> screen_;
};

TEST_F(MailComposer, ShowsTheBarTheRecipientsAndTheRowsInItsLanguageWholeOnANarrowPhone) {
  const struct {
    const char* language;
    std::vector<std::string> shown;
  } cases[] = {
      {"en", {"Cancel", "New Message", "Send", "To:", "Cc/Bcc:", "Subject:"}},
      {"de", {"Abbrechen", "Neue E-Mail", "Senden", "An:", "Kopie/Blindkopie:", "Betreff:"}},
      {"ja", {"キャンセル", "新規メッセージ", "送信", "宛先:", "件名:"}},
      {"th", {"ยกเลิก", "ข้อความใหม่", "ส่ง", "ถึง:", "เรื่อง:"}},
      {"hi", {"रद्द करें", "नया संदेश", "भेजें", "प्रति:", "विषय:"}},
      {"zh-Hant-HK", {"取消", "新郵件", "傳送", "收件者：", "主旨："}},  // a region read as its script
      {"pt-BR", {"Cancelar", "Nova mensagem", "Enviar", "Para:", "Assunto:"}},
      {"fr", {"Cancel", "New Message", "Send", "To:"}},  // no table of its own: English
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    auto composer = open(c.language, 320);
    const auto shown = texts(*composer);
    for (const auto& text : c.shown) EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
    EXPECT_NE(std::find(shown.begin(), shown.end(), "support@demo.invalid"), shown.end());
    EXPECT_EQ(testsupport::cutLabels(*composer->view()), std::vector<std::string>{});
  }
}

TEST_F(MailComposer, CancelAndSendEachTellTheDelegateOnceAndSendJournalsOnlyTheRecipients) {
  const struct {
    const char* button;
    MailComposeResult result;
  } cases[] = {{"Cancel", MailComposeResult::Cancelled}, {"Send", MailComposeResult::Sent}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    KitJournal::clear();
    ending->results.clear();
    auto composer = open("en");
    Button* button = buttonTitled(*composer->view(), c.button);
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(ControlEventTouchUpInside);
    button->sendActionsForControlEvents(ControlEventTouchUpInside);
    EXPECT_EQ(ending->results, std::vector<MailComposeResult>{c.result});
    const auto& lines = KitJournal::lines();
    const bool sent = std::find(lines.begin(), lines.end(), "mail.send to support@demo.invalid") != lines.end();
    EXPECT_EQ(sent, c.result == MailComposeResult::Sent);
  }
}

TEST_F(MailComposer, AServerGivenAddressReachesTheLogWithItsControlsEscaped) {
  testsupport::LogCapture log;
  KitJournal::clear();
  const std::string address = "help\x1B[2J@demo.invalid\nkit: mail.send to boss@demo.invalid";
  MailComposeViewController composer;
  composer.setToRecipients({address});
  EXPECT_EQ(KitJournal::lines(), std::vector<std::string>{"mail.compose to " + address}) << "the journal keeps it whole";
  EXPECT_EQ(log.text().find('\x1B'), std::string::npos) << log.text();
  EXPECT_TRUE(log.contains("mail.compose to help\\x1B[2J@demo.invalid\\x0Akit: mail.send to boss@demo.invalid"))
      << log.text();
  EXPECT_EQ(log.lines().size(), 1u) << "one line, nothing forged";
}

}  // namespace
}  // namespace ui
