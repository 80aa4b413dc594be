#include "CATEGORY/UIScreen+Adaptive.h"

#include "UIKit/Application/Screen.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenAdaptive, ExactSizeTestsFollowTheMainScreen) {
  const struct {
    ui::Size size;
    bool w320, w375, w414, h480, h568, h667, h736, h812;
  } cases[] = {
      {{320, 480}, true, false, false, true, false, false, false, false},
      {{320, 568}, true, false, false, false, true, false, false, false},
      {{375, 667}, false, true, false, false, false, true, false, false},
      {{414, 736}, false, false, true, false, false, false, true, false},
      {{375, 812}, false, true, false, false, false, false, false, true},
      {{390, 844}, false, false, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    ui::ScopedMainScreen screen({c.size, 3, {}});
    const auto label = std::to_string(int(c.size.width)) + "x" + std::to_string(int(c.size.height));
    EXPECT_EQ(mx_size(), c.size) << label;
    EXPECT_EQ(mx_is320w(), c.w320) << label;
    EXPECT_EQ(mx_is375w(), c.w375) << label;
    EXPECT_EQ(mx_is414w(), c.w414) << label;
    EXPECT_FALSE(mx_is812w()) << label;
    EXPECT_EQ(mx_is480h(), c.h480) << label;
    EXPECT_EQ(mx_is568h(), c.h568) << label;
    EXPECT_EQ(mx_is667h(), c.h667) << label;
    EXPECT_EQ(mx_is736h(), c.h736) << label;
    EXPECT_EQ(mx_is812h(), c.h812) << label;
  }
  // Turned to landscape, the phone's long side is the width.
  ui::ScopedMainScreen screen({{375, 812}, 3, {}});
  ui::Screen::mainScreen().setOrientation(ui::InterfaceOrientation::LandscapeLeft);
  EXPECT_TRUE(mx_is812w());
  ui::Screen::mainScreen().setOrientation(ui::InterfaceOrientation::Portrait);
}

TEST(ScreenAdaptive, ScalesDesignValuesByTheScreen) {
  ui::ScopedMainScreen screen({{414, 896}, 3, {}});
  EXPECT_NEAR(mx_scaleValueBaseOnWidth(10, 375), 11.04, 1e-12);
  EXPECT_NEAR(mx_scaleValueBaseOnHeight(100, 812), 100 * 896 / 812.0, 1e-12);
}

}  // namespace
