#include "UIKit/Views/CodeEntryView.h"

#include "UIKit/Application/Window.h"
#include "UIKit/Text/Keyboard.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ui {
namespace {

class CodeEntryViewTest : public testsupport::ManualClockTest {
 protected:
  CodeEntryViewTest() {
    window->addSubview(code);
    code->changeHandler = [this](const std::string& text, bool complete) { changes.emplace_back(text, complete); };
    window->layoutIfNeeded();
  }
  ~CodeEntryViewTest() override { window->endEditing(true); }
  using States = std::vector<CodeEntryView::BoxState>;
  States states() const {
    States out;
    for (int i = 0; i < code->length(); ++i) out.push_back(code->boxState(i));
    return out;
  }
  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<CodeEntryView> code = std::make_shared<CodeEntryView>(4, Rect(37.5, 200, 300, 60));
  testsupport::TouchDriver finger{window, clock()};
  std::vector<std::pair<std::string, bool>> changes;
};

using State = CodeEntryView::BoxState;

TEST_F(CodeEntryViewTest, TypingFillsTheBoxesAndReportsCompletion) {
  finger.tap(*code);
  ASSERT_TRUE(code->isFirstResponder());
  EXPECT_EQ(states(), (States{State::Selected, State::Normal, State::Normal, State::Normal}));

  Keyboard::shared().type("1");
  Keyboard::shared().type("2");
  Keyboard::shared().type("3");
  EXPECT_EQ(states(), (States{State::Filled, State::Filled, State::Filled, State::Selected}));
  EXPECT_EQ(changes.back(), (std::pair<std::string, bool>{"123", false}));

  Keyboard::shared().type("4");
  EXPECT_EQ(changes.back(), (std::pair<std::string, bool>{"1234", true}));
  EXPECT_TRUE(code->isComplete());

  // A fifth digit has no box; a deletion empties the last box and the code is short again.
  Keyboard::shared().type("5");
  EXPECT_EQ(code->text(), "1234");
  EXPECT_EQ(changes.size(), 4u);
  Keyboard::shared().deleteBackward();
  EXPECT_EQ(changes.back(), (std::pair<std::string, bool>{"123", false}));
}

TEST_F(CodeEntryViewTest, APasteFillsWhatIsFreeAndANumberPadTakesDigitsOnly) {
  code->becomeFirstResponder();
  Keyboard::shared().type("4a-2\n");
  EXPECT_EQ(code->text(), "42");
  Keyboard::shared().type("98765");
  EXPECT_EQ(code->text(), "4298");
  EXPECT_EQ(changes.size(), 2u);

  code->setText("");
  code->setKeyboardType(KeyboardType::ASCIICapable);
  Keyboard::shared().type("aB3");
  EXPECT_EQ(code->text(), "aB3");
}

TEST_F(CodeEntryViewTest, GivesUpTheKeyboardAfterTheLastBoxWhenAsked) {
  code->setResignsWhenComplete(true);
  code->becomeFirstResponder();
  Keyboard::shared().type("0000");
  EXPECT_FALSE(code->isFirstResponder());
  EXPECT_EQ(states(), (States(4, State::Filled)));
}

TEST_F(CodeEntryViewTest, BoxesKeepTheirSizeAndShareTheGaps) {
  code->setBoxSize({60, 60});
  EXPECT_EQ(code->boxRect(0), (Rect{0, 0, 60, 60}));
  EXPECT_EQ(code->boxRect(3), (Rect{240, 0, 60, 60}));
  EXPECT_EQ(code->boxRect(1).minX() - code->boxRect(0).maxX(), 20);
}

}  // namespace
}  // namespace ui
