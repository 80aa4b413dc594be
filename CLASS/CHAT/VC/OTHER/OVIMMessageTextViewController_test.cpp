#include "CHAT/VC/OTHER/OVIMMessageTextViewController.h"

#include "CHAT/ML/IM/OVAdvisoryShownText.h"
#include "support/PresentingTest.h"

#include <gtest/gtest.h>

namespace {

class MessageTextScreenTest : public testsupport::PresentingTest {
 protected:
  std::shared_ptr<OVIMMessageTextViewController> open(std::string text) {
    auto screen = OVIMMessageTextViewController::withText(std::move(text));
    root->presentViewController(screen, false);
    finish();
    return screen;
  }
  ~MessageTextScreenTest() override {
    if (root->presentedViewController()) {
      root->dismissViewController(false);
      finish();
    }
  }
};

TEST_F(MessageTextScreenTest, ALongTextIsReadPageByPage) {
  // 2,500 characters, the first 1,000 of them three bytes each.
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "\xE3\x81\x82";
  text += std::string(1000, 'b') + std::string(500, 'c');
  const auto screen = open(text);
  ASSERT_EQ(screen->pageCount(), 3u);
  EXPECT_EQ(screen->textLabel->text(), advisoryIsolated(text.substr(0, 3000)));
  EXPECT_EQ(screen->pageLabel->text(), "1 / 3");
  EXPECT_FALSE(screen->previousButton->isEnabled());
  screen->nextButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(screen->textLabel->text(), advisoryIsolated(std::string(1000, 'b')));
  screen->nextButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(screen->textLabel->text(), advisoryIsolated(std::string(500, 'c')));
  EXPECT_EQ(screen->pageLabel->text(), "3 / 3");
  EXPECT_FALSE(screen->nextButton->isEnabled());
  screen->nextButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(screen->page(), 2u) << "the last page stays";
  screen->previousButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(screen->page(), 1u);
  EXPECT_GT(screen->scrollView->contentSize().height, screen->textLabel->frame().size.height);
}

TEST_F(MessageTextScreenTest, APageEndsBetweenWords) {
  std::string words;
  for (int i = 0; i < 300; ++i) words += "seven ";  // 1,800 characters
  const auto screen = open(words);
  ASSERT_EQ(screen->pageCount(), 2u);
  const std::string first = screen->pageText(0);
  EXPECT_TRUE(first.ends_with("seven \xE2\x81\xA9")) << "the page keeps its last word whole";
  EXPECT_EQ(first.size() - 6 + screen->pageText(1).size() - 6, words.size()) << "nothing lost between the pages";
}

TEST_F(MessageTextScreenTest, AOnePageTextHasNoPageButtons) {
  const auto screen = open("just a few words");
  EXPECT_EQ(screen->pageCount(), 1u);
  EXPECT_TRUE(screen->nextButton->isHidden());
  EXPECT_TRUE(screen->pageLabel->isHidden());
}

}  // namespace
