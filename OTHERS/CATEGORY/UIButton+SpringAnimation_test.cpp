#include "CATEGORY/UIButton+SpringAnimation.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

class SpringAnimation : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 300});
  std::shared_ptr<ui::Button> button = std::make_shared<ui::Button>(ui::Rect{100, 100, 80, 40});
  void SetUp() override { root->addSubview(button); }
  double shownScale() const { return button->presentationTransform().a; }
};

TEST_F(SpringAnimation, UnsetValuesReadAsTheirDefaultsAndAddStoresItsOwn) {
  EXPECT_DOUBLE_EQ(k_duration(*button), 1.0);
  EXPECT_DOUBLE_EQ(k_dampingRatio(*button), 0.6);
  EXPECT_DOUBLE_EQ(k_velocity(*button), 5.0);
  EXPECT_DOUBLE_EQ(k_transformScale(*button), 0.8);
  mx_addTouchUpSpringAnimation(*button);
  EXPECT_DOUBLE_EQ(k_duration(*button), 1.0);
  EXPECT_DOUBLE_EQ(k_dampingRatio(*button), double(0.4f));
  EXPECT_DOUBLE_EQ(k_velocity(*button), 20);
  // Values belong to their button: a new one at a reused address starts unset.
  setK_transformScale(*button, 0.5);
  auto other = std::make_shared<ui::Button>();
  EXPECT_DOUBLE_EQ(k_transformScale(*other), 0.8);
}

TEST_F(SpringAnimation, ShrinksOnTouchDownAndSpringsBackAfterATapWithADelay) {
  mx_addTouchUpSpringAnimation(*button);
  button->sendActionsForControlEvents(ui::ControlEventTouchDown);
  EXPECT_DOUBLE_EQ(button->transform().a, double(0.8f));  // kept in single precision
  advance(0.5);
  EXPECT_LT(shownScale(), 0.95);
  const double pressed = shownScale();

  button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(button->transform().isIdentity());
  advance(0.1);
  EXPECT_NEAR(shownScale(), pressed, 0.02) << "still waiting out the 0.2 s delay";
  advance(0.2);
  EXPECT_GT(shownScale(), pressed + 0.02);
  advance(1);
  EXPECT_TRUE(button->presentationTransform().isIdentity());
  EXPECT_FALSE(button->hasAnimations());
}

TEST_F(SpringAnimation, TouchUpOutsideSpringsBackAtOnce) {
  mx_addTouchUpSpringAnimation(*button);
  button->sendActionsForControlEvents(ui::ControlEventTouchDown);
  advance(0.5);
  const double pressed = shownScale();
  button->sendActionsForControlEvents(ui::ControlEventTouchUpOutside);
  advance(0.1);
  EXPECT_GT(shownScale(), pressed + 0.02);
  advance(1);
  EXPECT_TRUE(button->presentationTransform().isIdentity());
}

TEST_F(SpringAnimation, AHeldPressEndsAtIdentityWhenItsAnimationCompletes) {
  mx_addTouchUpSpringAnimation(*button);
  button->sendActionsForControlEvents(ui::ControlEventTouchDown);
  advance(1.01);
  EXPECT_TRUE(button->transform().isIdentity());
  EXPECT_TRUE(button->presentationTransform().isIdentity());
}

TEST_F(SpringAnimation, RemovingTheTargetsStopsTheEffect) {
  mx_addTouchUpSpringAnimation(*button);
  mx_addTouchUpSpringAnimation(*button);
  EXPECT_TRUE(button->hasTargets(ui::ControlEventTouchDown));
  mx_removeTouchUpSpringAnimation(*button);
  EXPECT_FALSE(button->hasTargets(ui::ControlEventTouchDown | ui::ControlEventTouchUpInside |
                                  ui::ControlEventTouchUpOutside));
  button->sendActionsForControlEvents(ui::ControlEventTouchDown);
  EXPECT_TRUE(button->transform().isIdentity());
}

}  // namespace
