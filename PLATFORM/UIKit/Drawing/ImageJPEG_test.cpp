#include "UIKit/Drawing/ImageJPEG.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageJPEG, EncodesAtTheGivenQualityAndReadsBack) {
  const auto image = ui::Image::filled({40, 20}, ui::Color::rgb255(200, 30, 30));
  const auto low = ui::jpegRepresentation(*image, 0.1);
  const auto high = ui::jpegRepresentation(*image, 1.0);
  ASSERT_TRUE(low && high);
  EXPECT_EQ(low->substr(0, 2), "\xFF\xD8");
  const auto back = ui::Image::fromData(std::vector<uint8_t>(high->begin(), high->end()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixelWidth(), 40);
  EXPECT_EQ(back->pixelHeight(), 20);
  const uint32_t p = back->pixel(20, 10);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 200, 6);
  EXPECT_NEAR(static_cast<int>(p & 0xFF), 30, 6);
}

}  // namespace
