#include "CATEGORY/UIImage+ImageEffects.h"

#include "support/LogCapture.h"
#include "support/TestImages.h"
#include "UIKit/Application/Screen.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace testsupport;

TEST(BlurBoxSize, IsTheRoundedGaussianWidthMadeOdd) {
  const struct {
    double radiusInPixels;
    unsigned box;
  } cases[] = {{0.1, 1}, {1, 3}, {2, 5}, {17 * 2, 65}, {17 * 3, 97}, {10 * 3, 57}};
  for (const auto& c : cases) EXPECT_EQ(blurBoxSize(c.radiusInPixels), c.box) << c.radiusInPixels;
}

TEST(BoxConvolve, AveragesTheWindowWithEdgePixelsExtended) {
  const int w = 5, h = 5;
  std::vector<uint32_t> impulse(w * h, 0), out(w * h, 0xDEADBEEF);
  impulse[2 * w + 2] = 0xFFFFFFFF;
  boxConvolve(impulse.data(), out.data(), w, h, w, 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool near = std::abs(x - 2) <= 1 && std::abs(y - 2) <= 1;
      EXPECT_EQ(out[y * w + x], near ? 0x1C1C1C1Cu : 0u) << x << "," << y;  // 255 / 9, rounded
    }
  // A corner pixel extended past the edge counts four times in a 3 x 3 window.
  std::vector<uint32_t> corner(w * h, 0);
  corner[0] = 0x90909090;
  boxConvolve(corner.data(), out.data(), w, h, w, 3);
  EXPECT_EQ(out[0], 0x40404040u);  // 0x90 x 4 / 9
  const std::vector<uint32_t> flat(w * h, 0x80402010);
  boxConvolve(flat.data(), out.data(), w, h, w, 5);
  for (uint32_t p : out) EXPECT_EQ(p, 0x80402010u);
}

TEST(SaturationMatrix, OneKeepsColoursAndZeroGreysThem) {
  int16_t identity[16], grey[16];
  saturationMatrix(1, identity);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(identity[i], i % 5 == 0 ? 256 : 0) << i;
  saturationMatrix(0, grey);
  const uint32_t red = 0xFFFF0000;
  uint32_t out = 0;
  applyColorMatrix(&red, &out, 1, 1, 1, grey);
  // Red carries 0.2126 of the light: 255 x round(0.2126 x 256) / 256.
  EXPECT_EQ(out, 0xFF353535u);
  // Stronger saturation never leaves premultiplied colour above its alpha.
  int16_t strong[16];
  saturationMatrix(1.8, strong);
  const uint32_t halfRed = 0x80800000;
  applyColorMatrix(&halfRed, &out, 1, 1, 1, strong);
  EXPECT_LE(out >> 16 & 255, out >> 24);
}

class ImageEffects : public ::testing::Test {
 protected:
  ui::ScopedMainScreen screen{{{375, 812}, 1, {}}};
};

TEST_F(ImageEffects, NoBlurAndNoSaturationLeaveOnlyTheTintFill) {
  auto image = imageWithPixels(8, 4, [](int x, int) { return x < 4 ? 0xFF000000u : 0xFFFFFFFFu; });
  auto result = mx_applyBlurWithRadius(image, 0, ui::Color::rgba(1, 0, 0, 0.5), 1, nullptr);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->pixelWidth(), 8);
  EXPECT_EQ(result->pixel(0, 0), 0xFF800000u);  // black under half red
  EXPECT_EQ(result->pixel(7, 0), 0xFFFF7F7Fu);  // white under half red
}

TEST_F(ImageEffects, BlurSoftensAnEdgeAndKeepsFarPixels) {
  auto image = imageWithPixels(40, 8, [](int x, int) { return x < 20 ? 0xFF000000u : 0xFFFFFFFFu; });
  auto result = mx_applyBlurWithRadius(image, 1, std::nullopt, 1, nullptr);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->pixel(0, 4), 0xFF000000u);
  EXPECT_EQ(result->pixel(39, 4), 0xFFFFFFFFu);
  const int left = redOf(result->pixel(19, 4)), right = redOf(result->pixel(20, 4));
  EXPECT_GT(left, 0);
  EXPECT_LT(right, 255);
  EXPECT_LT(left, right);
}

TEST_F(ImageEffects, MaskLimitsTheEffectToItsOpaquePart) {
  auto image = imageWithPixels(40, 8, [](int x, int) { return x % 2 ? 0xFF000000u : 0xFFFFFFFFu; });
  auto mask = imageWithPixels(2, 1, [](int x, int) { return x == 0 ? 0xFF000000u : 0x00000000u; });
  auto result = mx_applyBlurWithRadius(image, 2, std::nullopt, 1, mask);
  ASSERT_TRUE(result);
  const int blurred = redOf(result->pixel(8, 4));
  EXPECT_GT(blurred, 60);
  EXPECT_LT(blurred, 200);
  EXPECT_EQ(result->pixel(30, 4), 0xFFFFFFFFu);
  EXPECT_EQ(result->pixel(31, 4), 0xFF000000u);
}

TEST_F(ImageEffects, PresetsKeepTheSizeAndTint) {
  auto image = solidImage(10, 10, 0xFF3366CC);
  for (auto* effect : {&mx_applyLightEffect, &mx_applyExtraLightEffect, &mx_applyDarkEffect}) {
    auto result = effect(image);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->pixelWidth(), 10);
    EXPECT_NE(result->pixel(5, 5), 0xFF3366CCu);
  }
  // The tint effect replaces the colour's alpha with 0.6.
  auto tinted = mx_applyTintEffectWithColor(solidImage(4, 4, 0xFF000000), ui::Color::rgba(0, 0, 1, 0.1));
  ASSERT_TRUE(tinted);
  EXPECT_EQ(blueOf(tinted->pixel(2, 2)), 153);
}

TEST_F(ImageEffects, ImagesUnderOnePointGiveNothingAndLog) {
  testsupport::LogCapture log;
  cairo_surface_t* empty = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 10);
  auto image = ui::Image::fromSurface(empty, 1);
  cairo_surface_destroy(empty);
  ASSERT_TRUE(image);
  EXPECT_FALSE(mx_applyBlurWithRadius(image, 5, std::nullopt, 1.8, nullptr));
  EXPECT_TRUE(log.contains("*** error: invalid size: (0.00 x 10.00). Both dimensions must be >= 1"));
}

}  // namespace
