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

}  // namespace
}  // namespace ui
