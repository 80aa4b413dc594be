#include "UIKit/Views/Switch.h"

#include "UIKit/Animation/Animation.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class SwitchTest : public testsupport::ManualClockTest {
 protected:
  void SetUp() override {
    testsupport::ManualClockTest::SetUp();
    previous = areAnimationsEnabled();
    setAnimationsEnabled(true);
  }
  void TearDown() override {
    setAnimationsEnabled(previous);
    testsupport::ManualClockTest::TearDown();
  }
  bool previous = true;
};

TEST_F(SwitchTest, AnAnimatedChangeLandsAtOnceWhileTheThumbSlidesOnTheClock) {
  auto control = std::make_shared<Switch>();
  control->setOn(true, true);
  EXPECT_TRUE(control->isOn()) << "the model takes the value at once";
  EXPECT_EQ(control->thumbPosition(), 0);
  advance(Switch::kSlideSeconds / 2);
  EXPECT_GT(control->thumbPosition(), 0);
  EXPECT_LT(control->thumbPosition(), 1);
  advance(Switch::kSlideSeconds);
  EXPECT_EQ(control->thumbPosition(), 1);

  control->setOn(false, true);
  advance(Switch::kSlideSeconds / 2);
  control->setOn(true, false);  // a plain change ends a slide under way
  EXPECT_EQ(control->thumbPosition(), 1);
  advance(Switch::kSlideSeconds);
  EXPECT_EQ(control->thumbPosition(), 1);
}

TEST_F(SwitchTest, WithAnimationsOffTheThumbJumps) {
  setAnimationsEnabled(false);
  auto control = std::make_shared<Switch>();
  control->setOn(true, true);
  EXPECT_EQ(control->thumbPosition(), 1);
}

// A switch is 31 points high: a touch a few points above or below its track is still its own, on
// screen, also when a compact sheet draws it scaled down; farther off it is not.
TEST(SwitchReach, TakesAWholeTouchTargetAboutItsCentreAsShown) {
  struct Case { const char* name; double scale; Point window; bool taken; };
  const Case cases[] = {
      {"on the track", 1, {125, 115}, true},
      {"6 points above the track", 1, {125, 94}, true},
      {"12 points above the track", 1, {125, 88}, false},
      {"scaled: 10 points on screen above the track", 0.6, {125, 105.7 - 10}, true},
      {"scaled: 14 points on screen below the track", 0.6, {125, 124.3 + 14}, false},
  };
  for (const Case& c : cases) {
    auto root = std::make_shared<View>(Rect{0, 0, 300, 300});
    auto control = std::make_shared<Switch>(Rect{100, 100, 51, 31});
    control->setTransform(AffineTransform::scale(c.scale, c.scale));
    root->addSubview(control);
    EXPECT_EQ(root->hitTest(c.window) == control, c.taken) << c.name;
  }
}

}  // namespace
}  // namespace ui
