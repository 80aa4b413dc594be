#include "COMPONENT/INPUT/InputAnimationView.h"
#include "COMPONENT/INPUT/OVActionDisabledInput.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Text/EditMenu.h"
#include "UIKit/Text/Pasteboard.h"
#include "UIKit/Application/Window.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

namespace {

class InputAnimationViewTest : public testsupport::ControllerTest {
 protected:
  InputAnimationViewTest() {
    show(make("root"));
    input = InputAnimationView::create({{0, 100}, {300, 43}});
    input->setPlaceHolder("Card number");
    window->addSubview(input);
    input->layoutIfNeeded();
  }
  bool raised() const { return !input->titleLabel()->transform().isIdentity(); }
  std::shared_ptr<InputAnimationView> input;
};

TEST_F(InputAnimationViewTest, LabelRisesOnFocusAndFallsWhenLeftEmpty) {
  EXPECT_EQ(input->textField()->placeholder(), "") << "only the label shows the placeholder";
  EXPECT_EQ(input->placeHolder(), "Card number");
  ASSERT_TRUE(input->textField()->becomeFirstResponder());
  EXPECT_TRUE(input->isTitleSmallState);
  advance(0.25);
  EXPECT_TRUE(raised());
  input->textField()->resignFirstResponder();
  advance(0.25);
  EXPECT_FALSE(input->isTitleSmallState);
  EXPECT_FALSE(raised());

  input->textField()->becomeFirstResponder();
  input->textField()->insertText("4");
  input->textField()->resignFirstResponder();
  advance(0.25);
  EXPECT_TRUE(raised()) << "left with text, it stays up";
}

TEST_F(InputAnimationViewTest, TextFromCodeRaisesTheLabelUnlessBothAreEmpty) {
  int calls = 0;
  input->valueChangedBlock = [&](const std::string&) { ++calls; };
  input->updateTextFildText("");
  EXPECT_FALSE(input->titleLabel()->hasAnimations());
  EXPECT_FALSE(input->isTitleSmallState);
  input->updateTextFildText("6222");
  EXPECT_TRUE(input->isTitleSmallState);
  advance(0.25);
  EXPECT_TRUE(raised());
  EXPECT_EQ(calls, 0) << "code changes are not the user's edits";
}

TEST_F(InputAnimationViewTest, AFieldFilledBeforeItsFirstLayoutRaisesTheLabelFromItsLeftEdge) {
  input->updateTextFildText("6222");
  advance(0.25);
  const auto raisedNow = input->titleLabel()->transform();
  EXPECT_DOUBLE_EQ(raisedNow.tx, -0.2 * 150);
  // Filled in code before it had a size: laid out after the lift ended, and while it still moves.
  for (const bool layoutFirst : {false, true}) {
    auto early = InputAnimationView::create();
    early->setPlaceHolder("Amount paid");
    early->updateTextFildText("100");
    if (!layoutFirst) advance(0.25);
    early->setFrame({{0, 200}, {300, 43}});
    window->addSubview(early);
    early->layoutIfNeeded();
    if (layoutFirst) advance(0.25);
    const auto raisedEarly = early->titleLabel()->transform();
    EXPECT_DOUBLE_EQ(raisedEarly.tx, raisedNow.tx) << "the same lift, so the same left edge; layout first " << layoutFirst;
    EXPECT_DOUBLE_EQ(raisedEarly.a, 0.8);
  }
}

TEST_F(InputAnimationViewTest, AFieldFilledOffScreenShowsItsLabelRaisedWithoutMoving) {
  auto row = InputAnimationView::create({{0, 0}, {300, 43}});
  row->setPlaceHolder("First name");
  row->updateTextFildText("Taro");
  EXPECT_FALSE(row->titleLabel()->hasAnimations()) << "nobody watched it fill";
  EXPECT_TRUE(row->isTitleSmallState);
  EXPECT_DOUBLE_EQ(row->titleLabel()->transform().a, 0.8);
  window->addSubview(row);
  row->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(row->titleLabel()->transform().tx, -0.2 * 150) << "raised from its own left edge once laid out";
  input->updateTextFildText("4111");
  EXPECT_TRUE(input->titleLabel()->hasAnimations()) << "a field on screen still rises visibly";
}

// The label's box is as tall as its line, resting and raised, so no descender is sliced off
// ("Sending" read "Sendinq"), and it stays centred where the field's label band is.
TEST_F(InputAnimationViewTest, TheLabelKeepsItsDescendersRestingAndRaised) {
  input->setPlaceHolder("Sending address");
  input->layoutIfNeeded();
  const auto& label = *input->titleLabel();
  const double centre = label.center().y;
  EXPECT_GE(label.bounds().height(), label.sizeThatFits({0, 0}).height);
  EXPECT_DOUBLE_EQ(centre, 43 - InputAnimationView::kOffYPadding - InputAnimationView::kLableHeight / 2);
  input->updateTextFildText("TX9a");
  advance(0.25);
  input->layoutIfNeeded();
  EXPECT_TRUE(raised());
  EXPECT_GE(label.bounds().height(), label.sizeThatFits({0, 0}).height);
  EXPECT_DOUBLE_EQ(label.center().y, centre);
}

TEST_F(InputAnimationViewTest, RedLineClearsWithTheNextKeystroke) {
  std::vector<std::string> edits;
  input->valueChangedBlock = [&](const std::string& t) { edits.push_back(t); };
  input->shakeAndShowBottomRedLine();
  EXPECT_EQ(input->bottomLineView->backgroundColor(), ui::Color::rgba(1, 0, 0));
  EXPECT_TRUE(input->hasAnimations()) << "it shakes";
  input->textField()->becomeFirstResponder();
  input->textField()->insertText("1");
  EXPECT_EQ(input->bottomLineView->backgroundColor(), OVApplicationThemeManager::sharedManager().titleColor.withAlpha(0.1));
  EXPECT_EQ(edits, std::vector<std::string>{"1"});
}

class EditMenuTest : public testsupport::ControllerTest {
 protected:
  EditMenuTest() { show(make("root")); }
  template <class T>
  std::shared_ptr<T> focused() {
    auto field = std::make_shared<T>(ui::Rect{{0, 100}, {200, 30}});
    window->addSubview(field);
    field->becomeFirstResponder();
    return field;
  }
};

TEST_F(EditMenuTest, DisabledInputRefusesEveryMenuActionButTakesTyping) {
  ui::Pasteboard::generalPasteboard().setString("pasted");
  auto field = focused<OVActionDisabledInput>();
  for (const auto& action : ui::EditMenu::standardActions()) EXPECT_FALSE(field->canPerformAction(action)) << action;
  EXPECT_FALSE(field->canPerformAction("anything:"));
  EXPECT_FALSE(ui::EditMenu::shared().showFor(*field));
  EXPECT_FALSE(field->paste());
  EXPECT_EQ(field->text(), "");
  field->insertText("12");
  EXPECT_EQ(field->text(), "12");

  auto plain = focused<ui::TextField>();
  EXPECT_TRUE(ui::EditMenu::shared().showFor(*plain));
  EXPECT_TRUE(plain->paste());
  EXPECT_EQ(plain->text(), "pasted");
  field->canPerformAction("copy:");
  EXPECT_FALSE(ui::EditMenu::shared().isVisible()) << "asking hides a showing menu";
}

TEST(OVActionDisabledEmojiInput, OpensOnTheEmojiKeyboardWhenThereIsOne) {
  OVActionDisabledEmojiInput emoji;
  EXPECT_FALSE(emoji.textInputMode()) << "no emoji keyboard: the default one";
  OVActionDisabledEmojiInput::activeInputModes().push_back("emoji");
  EXPECT_EQ(emoji.textInputMode(), "emoji");
  OVActionDisabledEmojiInput::activeInputModes().pop_back();
  EXPECT_FALSE(emoji.canPerformAction("paste:"));
}

}  // namespace
