#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include "UIKit/Application/Screen.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

TEST(QDLDeviceInfo, SafeAreaPaddingsFollowTheWindowInsets) {
  struct Case {
    double top, bottom;
    double topPadding, bottomPadding;
  };
  const Case cases[] = {
      {47, 34, 27, 34},
      {44, 34, 24, 34},
      {20, 0, 0, 0},
      {47, 0, 0, 0},
      {0, 34, -20, 34},
  };
  for (const Case& c : cases) {
    ui::Screen::Metrics metrics;
    metrics.portraitSafeArea = {c.top, 0, c.bottom, 0};
    ui::ScopedMainScreen screen(metrics);
    EXPECT_EQ(QDLDeviceInfo::hasSafeArea(), c.bottom > 0) << c.top << "/" << c.bottom;
    EXPECT_EQ(QDLDeviceInfo::iPhoneXOffStatusBarPadding(), c.topPadding) << c.top << "/" << c.bottom;
    EXPECT_EQ(QDLDeviceInfo::iPhoneXOffBottomPadding(), c.bottomPadding) << c.top << "/" << c.bottom;
    EXPECT_EQ(QDLDeviceInfo::safeAreaBottomAdapter(49), 49 + c.bottomPadding);
    EXPECT_EQ(QDLDeviceInfo::safeAreaTopAdapter(10), 10 + c.topPadding);
  }
}

TEST(QDLDeviceInfo, FirstLaunchOncePerInstallation) {
  testsupport::TemporaryDataRoot root;
  EXPECT_TRUE(QDLDeviceInfo::isFirstLaunch());
  EXPECT_FALSE(QDLDeviceInfo::isFirstLaunch());
  EXPECT_FALSE(QDLDeviceInfo::phoneModel().empty());
}

}  // namespace
