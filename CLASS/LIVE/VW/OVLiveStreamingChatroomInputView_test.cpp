// The room input bar: its typing rules for viewers and hosts (the tip each refusal shows), the
// keyboard each gets, the keyboard button, the return key, and the like count as shown.
#include "LIVE/VW/OVLiveStreamingChatroomInputView.h"

#include "LIVE/VW/OVApplicationExpressionKeyboard.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

namespace {

class ChatroomInputView : public testsupport::ControllerTest {
 protected:
  std::shared_ptr<ui::ViewController> room = std::make_shared<ui::ViewController>();
  std::shared_ptr<OVLiveStreamingChatroomInputView> bar = OVLiveStreamingChatroomInputView::init();
  std::vector<std::string> sent;

  ChatroomInputView() {
    OVSetLocalizedStringsStandIn({});
    show(room);
    room->view()->addSubview(bar);
    bar->weakSuperVC = room;
    bar->setMessageBlock([this](const std::string& text) { sent.push_back(text); });
  }
  ~ChatroomInputView() override { OVApplicationExpressionKeyboard::keyboard()->messageBlock = nullptr; }
  std::optional<std::string> tip() {
    auto hud = ui::ProgressHUD::forView(*room->view());
    if (!hud || hud->isHidden() || hud->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return hud->label()->text();
  }
  // Types `text` into the field as a keyboard would; answers whether the field took it.
  bool types(const std::string& text) {
    advance(3);  // any earlier tip has gone
    const std::string before = bar->input->text();
    bar->input->becomeFirstResponder();
    bar->input->insertText(text);
    return bar->input->text() != before;
  }
};

TEST_F(ChatroomInputView, ViewersTypeOnlyEmojiAndHostsPrintableText) {
  struct Case {
    const char* name;
    bool host, ban;
    std::string text;
    bool taken;
    const char* tip;
  } cases[] = {
      {"a viewer's letter", false, false, "a", false, "Living_Keyboad_Emoji_Tip"},
      {"a viewer's emoji", false, false, "\xF0\x9F\x98\x80", true, nullptr},
      {"a viewer's text with an emoji", false, false, "hi \xF0\x9F\x91\x8D", true, nullptr},
      {"a host's sentence", true, false, "Hi, 2 + 2!", true, nullptr},
      {"a host's accented letter", true, false, "\xC3\xA9", false, "Living_Keyboad_Input_Tip"},
      {"a host's emoji", true, false, "\xF0\x9F\x98\x80", false, "Living_Keyboad_Input_Tip"},
      {"a banned room types like a host", false, true, "Hi", true, nullptr},
  };
  for (const auto& c : cases) {
    bar->input->setText("");
    bar->setIsHoster(c.host);
    bar->setBanStatus(c.ban);
    EXPECT_EQ(types(c.text), c.taken) << c.name;
    if (c.tip) EXPECT_EQ(tip(), OVLocalizedString(c.tip)) << c.name;
    else EXPECT_EQ(tip(), std::nullopt) << c.name;
  }
  bar->setIsHoster(false);
  bar->setBanStatus(false);
  bar->input->setText("ab");
  bar->input->becomeFirstResponder();
  bar->input->setSelectedRange({2, 0});
  bar->input->deleteBackward();
  EXPECT_EQ(bar->input->text(), "a") << "a viewer may delete";
}

TEST_F(ChatroomInputView, HostsGetTheSystemKeyboardAndViewersTheExpressions) {
  const auto& keyboard = OVApplicationExpressionKeyboard::keyboard();
  EXPECT_EQ(bar->input->inputView(), nullptr) << "the system keyboard until the room tells";
  bar->setBanStatus(false);
  EXPECT_EQ(bar->input->inputView(), keyboard);
  EXPECT_EQ(keyboard->inputResponder.lock(), bar->input);
  bar->setIsHoster(true);
  EXPECT_EQ(bar->input->inputView(), nullptr);

  bar->emojiAction();
  EXPECT_TRUE(bar->hiddenInput->isFirstResponder()) << "the first press opens the expressions";
  bar->emojiAction();
  EXPECT_FALSE(bar->hiddenInput->isFirstResponder()) << "the second closes them";
}

TEST_F(ChatroomInputView, ReturnAndTheKeyboardSendThroughTheRoomsBlock) {
  bar->textFieldShouldReturn(*bar->input);
  bar->input->setText("Hi");
  bar->textFieldShouldReturn(*bar->input);
  OVApplicationExpressionKeyboard::keyboard()->sendKey();
  EXPECT_EQ(sent, (std::vector<std::string>{"", "Hi", "Hi"})) << "the bar neither checks nor clears";
}

TEST_F(ChatroomInputView, TheCountShowsFromTheFirstReport) {
  EXPECT_EQ(bar->repeatableSupportCount(), -1);
  int likes = 0;
  bar->likeBlock = [&] { ++likes; };
  bar->likeAction();
  EXPECT_EQ(bar->likeNumL->text(), "0");
  EXPECT_EQ(likes, 1);
  const std::pair<std::int64_t, const char*> shown[] = {{13, "13"}, {12, "12"}, {5012, "5,012"}};
  for (const auto& [n, text] : shown) {
    bar->setRepeatableSupportCount(n);
    EXPECT_EQ(bar->likeNumL->text(), text);
  }
}

}  // namespace

namespace {

TEST_F(ChatroomInputView, TheKeyboardOpenedByItsButtonTypesIntoTheVisibleField) {
  const auto& keyboard = OVApplicationExpressionKeyboard::keyboard();
  bar->setBanStatus(false);
  keyboard->selectType(0);
  bar->emojiAction();
  keyboard->selectExpression(0);
  EXPECT_FALSE(bar->input->text().empty());
  EXPECT_TRUE(bar->hiddenInput->text().empty());
}

}  // namespace
