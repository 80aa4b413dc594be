#include "UIKit/Text/Keyboard.h"

#include "UIKit/Text/FirstResponder.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Application/Window.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

struct Heard {
  std::string name;
  std::optional<Rect> end;
  std::optional<double> duration;
};

class KeyboardTest : public testsupport::ManualClockTest {
 protected:
  KeyboardTest() {
    for (const char* name : {UIKeyboardWillShowNotification, UIKeyboardDidShowNotification,
                             UIKeyboardWillHideNotification, UIKeyboardDidHideNotification})
      tokens.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
          name, [this](const foundation::Notification& n) {
            heard.push_back({n.name, Keyboard::frameEnd(n), Keyboard::animationDuration(n)});
          }));
    window->addSubview(first);
    window->addSubview(second);
  }
  ~KeyboardTest() override { window->endEditing(true); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& h : heard) out.push_back(h.name);
    return out;
  }

  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<TextField> first = std::make_shared<TextField>(Rect(20, 100, 300, 40));
  std::shared_ptr<TextField> second = std::make_shared<TextField>(Rect(20, 200, 300, 40));
  testsupport::TouchDriver finger{window, clock()};
  std::vector<foundation::NotificationCenter::Token> tokens;
  std::vector<Heard> heard;
};

TEST_F(KeyboardTest, TappingAFieldMakesItFirstResponderAndRaisesTheKeyboard) {
  finger.tap(*first);
  EXPECT_TRUE(first->isFirstResponder());
  EXPECT_TRUE(first->isEditing());
  EXPECT_EQ(FirstResponder::inTreeOf(*second), first);
  ASSERT_EQ(names(), (std::vector<std::string>{UIKeyboardWillShowNotification}));
  EXPECT_EQ(heard[0].end, (Rect{0, 812 - 291, 375, 291}));
  EXPECT_EQ(heard[0].duration, Keyboard::kAnimationDuration);
  EXPECT_TRUE(Keyboard::shared().isVisible());
  advance(Keyboard::kAnimationDuration);
  EXPECT_EQ(names().back(), UIKeyboardDidShowNotification);

  Keyboard::shared().type("42");
  EXPECT_EQ(first->text(), "42");
  Keyboard::shared().deleteBackward();
  EXPECT_EQ(first->text(), "4");
}

TEST_F(KeyboardTest, MovingBetweenFieldsKeepsTheKeyboardUpAndEndsTheFirstEdit) {
  // The fixture ends editing after this body is gone, so the count must outlive it.
  auto ended = std::make_shared<int>(0);
  first->addTarget([ended](Control&, ControlEvent) { ++*ended; }, ControlEventEditingDidEnd);
  finger.tap(*first);
  advance(1);
  heard.clear();
  finger.tap(*second);
  EXPECT_TRUE(second->isFirstResponder());
  EXPECT_FALSE(first->isFirstResponder());
  EXPECT_FALSE(first->isEditing());
  EXPECT_EQ(*ended, 1);
  EXPECT_TRUE(heard.empty());

  // A field with its own input view moves the keyboard to that height.
  auto pad = std::make_shared<View>(Rect(0, 0, 375, 164));
  first->setInputView(pad);
  ASSERT_TRUE(first->becomeFirstResponder());
  ASSERT_EQ(names(), (std::vector<std::string>{UIKeyboardWillShowNotification}));
  EXPECT_EQ(heard[0].end, (Rect{0, 812 - 164, 375, 164}));
}

TEST_F(KeyboardTest, EndEditingResignsTheSubtreesResponderAndLowersTheKeyboard) {
  struct Stubborn : TextFieldDelegate {
    bool textFieldShouldEndEditing(TextField&) override { return false; }
  };
  auto stubborn = std::make_shared<Stubborn>();
  first->setDelegate(stubborn);
  ASSERT_TRUE(first->becomeFirstResponder());
  EXPECT_TRUE(second->endEditing(false)) << "nothing to resign outside the responder's subtree";
  EXPECT_FALSE(window->endEditing(false));
  EXPECT_TRUE(first->isFirstResponder());
  EXPECT_FALSE(second->becomeFirstResponder()) << "the current responder refuses to resign";

  heard.clear();
  EXPECT_TRUE(window->endEditing(true));
  EXPECT_FALSE(first->isFirstResponder());
  EXPECT_FALSE(Keyboard::shared().isVisible());
  ASSERT_EQ(names(), (std::vector<std::string>{UIKeyboardWillHideNotification}));
  EXPECT_EQ(heard[0].end->minY(), 812);
  advance(Keyboard::kAnimationDuration);
  EXPECT_EQ(names().back(), UIKeyboardDidHideNotification);
}

TEST_F(KeyboardTest, AResponderTakenOutOfItsWindowGivesUpTheKeyboard) {
  ASSERT_TRUE(first->becomeFirstResponder());
  heard.clear();
  first->removeFromSuperview();
  EXPECT_FALSE(first->isFirstResponder());
  EXPECT_FALSE(first->isEditing());
  EXPECT_EQ(names(), (std::vector<std::string>{UIKeyboardWillHideNotification}));
  advance(1);
  Keyboard::shared().type("x");
  EXPECT_EQ(first->text(), "");
}

TEST_F(KeyboardTest, OnlyViewsThatTakeInputBecomeFirstResponder) {
  auto plain = std::make_shared<View>(Rect(0, 0, 10, 10));
  window->addSubview(plain);
  EXPECT_FALSE(plain->becomeFirstResponder());
  first->setEnabled(false);
  finger.tap(*first);
  EXPECT_FALSE(first->isFirstResponder());
  EXPECT_TRUE(heard.empty());
}

TEST_F(KeyboardTest, SmallerScreensGetTheShorterKeyboard) {
  ScopedMainScreen small({{375, 667}, 2, {20, 0, 0, 0}});
  window->setFrame(Screen::mainScreen().bounds());
  ASSERT_TRUE(first->becomeFirstResponder());
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard[0].end, (Rect{0, 667 - 216, 375, 216}));
}

TEST(KeyboardUserInfo, MissingOrMalformedEntriesReadAsNothing) {
  foundation::Notification n{UIKeyboardWillShowNotification, {}, {}};
  EXPECT_FALSE(Keyboard::frameEnd(n));
  n.userInfo[UIKeyboardFrameEndUserInfoKey] = "not a frame";
  n.userInfo[UIKeyboardAnimationDurationUserInfoKey] = "slow";
  EXPECT_FALSE(Keyboard::frameEnd(n));
  EXPECT_FALSE(Keyboard::animationDuration(n));
  n.userInfo[UIKeyboardFrameEndUserInfoKey] = boost::json::object{{"x", 0}, {"y", 1}, {"width", 2}};
  EXPECT_FALSE(Keyboard::frameEnd(n));
  n.userInfo[UIKeyboardFrameBeginUserInfoKey] =
      boost::json::object{{"x", 0}, {"y", 1}, {"width", 2}, {"height", 3}};
  EXPECT_EQ(Keyboard::frameBegin(n), (Rect{0, 1, 2, 3}));
}

}  // namespace
}  // namespace ui
