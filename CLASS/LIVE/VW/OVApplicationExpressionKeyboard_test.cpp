// The expression keyboard: its two pages and the key box, what an emoji and a custom expression
// do with the field and the sender, the delete and send keys, and the grid's spacing per width.
#include "LIVE/VW/OVApplicationExpressionKeyboard.h"

#include "CHAT/TOOL/NSString+Emoji.h"
#include "support/ControllerTesting.h"
#include "support/HexColor.h"

#include <gtest/gtest.h>

namespace {

class ExpressionKeyboard : public testsupport::ControllerTest {
 protected:
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  const std::shared_ptr<OVApplicationExpressionKeyboard>& keyboard = OVApplicationExpressionKeyboard::keyboard();
  std::shared_ptr<ui::TextField> field = std::make_shared<ui::TextField>();
  std::vector<std::string> sent;

  ExpressionKeyboard() {
    // The one keyboard outlives every test: each starts on the emoji page with its own field.
    show(screen);
    screen->view()->addSubview(field);
    field->setInputView(keyboard);
    keyboard->selectType(0);
    keyboard->inputResponder = field;
    keyboard->messageBlock = [this](const std::string& text) { sent.push_back(text); };
    keyboard->layoutIfNeeded();
  }
  ~ExpressionKeyboard() override {
    keyboard->selectType(0);
    keyboard->messageBlock = nullptr;
  }
  std::string typeBackground(std::int64_t item) {
    keyboard->expressTypeCollection->layoutIfNeeded();
    auto cell = keyboard->expressTypeCollection->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0));
    EXPECT_TRUE(cell);
    return cell ? testsupport::hexOf(cell->contentView()->backgroundColor()) : "";
  }
};

TEST_F(ExpressionKeyboard, TheTypeBarSwitchesBetweenEmojiAndTheExpressionsWithTheirKeys) {
  EXPECT_EQ(keyboard->expressCollection->numberOfItemsInSection(0), std::int64_t(keyboard->emojis.size()));
  EXPECT_FALSE(keyboard->emojis.empty());
  EXPECT_FALSE(keyboard->buttonContainer->isHidden());
  EXPECT_EQ(typeBackground(0), "ECECEC");
  EXPECT_EQ(typeBackground(1), "FFFFFF");

  keyboard->didSelectItemAtIndexPath(*keyboard->expressTypeCollection, ui::IndexPath::forItem(1, 0));
  EXPECT_EQ(keyboard->expressCollection->numberOfItemsInSection(0), 27);
  EXPECT_TRUE(keyboard->buttonContainer->isHidden()) << "no delete or send key for expressions";
  EXPECT_EQ(typeBackground(0), "FFFFFF");
  EXPECT_EQ(typeBackground(1), "ECECEC");
  keyboard->expressCollection->layoutIfNeeded();
  auto first = std::dynamic_pointer_cast<OVApplicationExpressionCell>(
      keyboard->expressCollection->cellForItemAtIndexPath(ui::IndexPath::forItem(0, 0)));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->expressionImageName, "icon_expression_custom_0");
  EXPECT_FALSE(first->imageView->isHidden());
  EXPECT_TRUE(first->textLabel->isHidden());

  keyboard->selectType(0);
  EXPECT_FALSE(keyboard->buttonContainer->isHidden());
  keyboard->expressCollection->layoutIfNeeded();
  auto emoji = std::dynamic_pointer_cast<OVApplicationExpressionCell>(
      keyboard->expressCollection->cellForItemAtIndexPath(ui::IndexPath::forItem(0, 0)));
  ASSERT_TRUE(emoji);
  EXPECT_EQ(emoji->textLabel->text(), emojiDecode(keyboard->emojis[0]).value_or("?"));
  EXPECT_TRUE(emoji->imageView->isHidden());
}

TEST_F(ExpressionKeyboard, AnExpressionIsSentEncodedAndAnEmojiIsTypedAtTheCursor) {
  field->setText("ab");
  keyboard->selectType(1);
  keyboard->selectExpression(0);
  keyboard->selectExpression(3);
  EXPECT_EQ(sent, (std::vector<std::string>{"%5Bemo%260%3B%5D", "%5Bemo%263%3B%5D"}));
  EXPECT_EQ(field->text(), "ab") << "an expression goes as a message of its own";

  keyboard->selectType(0);
  field->setSelectedRange({1, 0});
  int changes = 0;
  field->addTarget([&](ui::Control&, ui::ControlEvent) { ++changes; }, ui::ControlEventEditingChanged);
  keyboard->selectExpression(0);
  const std::string first = emojiDecode(keyboard->emojis[0]).value_or("?");
  EXPECT_EQ(field->text(), "a" + first + "b");
  EXPECT_EQ(changes, 1);
  keyboard->deleteKey();
  EXPECT_EQ(field->text(), "ab") << "one character back, the whole emoji";
  sent.clear();
  keyboard->sendKey();
  field->setText("");
  keyboard->sendKey();
  EXPECT_EQ(sent, (std::vector<std::string>{"ab", ""})) << "an empty field still calls the sender";
}

TEST_F(ExpressionKeyboard, WithoutItsFieldOrSenderTheKeysDoNothing) {
  field.reset();
  keyboard->selectExpression(0);
  keyboard->deleteKey();
  keyboard->sendKey();
  EXPECT_EQ(sent, std::vector<std::string>{""}) << "the send key hands over no text";
  keyboard->messageBlock = nullptr;
  keyboard->selectType(1);
  keyboard->selectExpression(0);
  keyboard->sendKey();
  EXPECT_EQ(sent.size(), 1u);
}

TEST(ExpressionKeyboardLayout, SevenColumnsFitBetweenTheInsetsOnAnyWidth) {
  EXPECT_NEAR(OVApplicationExpressionKeyboard::itemSpacing(375), 26.1667, 1e-3);
  EXPECT_NEAR(OVApplicationExpressionKeyboard::itemSpacing(320), 17.0, 1e-9);
  for (double side : {320.0, 375.0, 414.0})
    EXPECT_LE(7 * 26 + 6 * OVApplicationExpressionKeyboard::itemSpacing(side) + 30, side) << side;
}

}  // namespace
