#include "CATEGORY/UIImage+TintColor.h"

#include "CATEGORY/UIImage+PureColor.h"
#include "support/TestImages.h"
#include "UIKit/Application/Screen.h"

#include <gtest/gtest.h>

namespace {

using namespace testsupport;

class TintAndPureColor : public ::testing::Test {
 protected:
  ui::ScopedMainScreen screen{{{375, 812}, 2, {}}};
};

TEST_F(TintAndPureColor, PureColorFillsEveryPixelWithTheColourAndAlpha) {
  auto image = mx_imageWithPureColor(ui::Color::rgba(1, 0, 0, 0.5));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), (ui::Size{3, 3}));
  EXPECT_EQ(image->pixelWidth(), 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(image->pixel(x, y), 0x80FF0000u) << x << "," << y;
  EXPECT_EQ(mx_imageWithPureColor(ui::Color::black(), {10, 1})->pixelWidth(), 20);
}

TEST_F(TintAndPureColor, TintTakesTheIconShapeAndLetsAFractionShowThrough) {
  // A red square icon inside a clear border, at scale 2.
  auto icon = imageWithPixels(8, 8, [](int x, int y) { return x >= 2 && x < 6 && y >= 2 && y < 6 ? 0xFFFF0000u : 0u; }, 2);
  const ui::Color blue = ui::Color::rgba(0, 0, 1);
  auto tinted = mx_imageTintedWithColor(icon, blue);
  ASSERT_TRUE(tinted);
  EXPECT_EQ(tinted->pixel(4, 4), 0xFF0000FFu);
  EXPECT_EQ(tinted->pixel(0, 0), 0u);
  auto half = mx_imageTintedWithColor(icon, blue, 0.5);
  const uint32_t mixed = half->pixel(4, 4);
  EXPECT_NEAR(redOf(mixed), 128, 1);
  EXPECT_NEAR(blueOf(mixed), 127, 1);
  EXPECT_EQ(half->pixel(0, 0), 0u);
  EXPECT_EQ(mx_imageTintedWithColor(icon, std::nullopt), icon);
}

}  // namespace
