#include "UIKit/Application/Screen.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(Screen, DefaultIsPortraitPhoneAtScaleThree) {
  const Screen& s = Screen::mainScreen();
  EXPECT_EQ(s.bounds(), Rect(0, 0, 375, 812));
  EXPECT_EQ(s.scale(), 3);
  EXPECT_EQ(s.safeAreaInsets(), (EdgeInsets{44, 0, 34, 0}));
}

TEST(Screen, LandscapeSwapsSidesAndScopedScreenRestoresDefault) {
  {
    ScopedMainScreen scoped({{414, 896}, 2, {48, 0, 34, 0}});
    Screen& s = Screen::mainScreen();
    s.setOrientation(InterfaceOrientation::LandscapeRight);
    EXPECT_EQ(s.bounds(), Rect(0, 0, 896, 414));
    EXPECT_EQ(s.safeAreaInsets().left, 48);
    EXPECT_EQ(s.safeAreaInsets().right, 48);
    EXPECT_EQ(s.scale(), 2);
  }
  EXPECT_EQ(Screen::mainScreen().bounds(), Rect(0, 0, 375, 812));
  EXPECT_FALSE(Screen::mainScreen().isLandscape());
}

}  // namespace
}  // namespace ui
