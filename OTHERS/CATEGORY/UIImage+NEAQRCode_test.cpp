#include "CATEGORY/UIImage+NEAQRCode.h"

#include "support/LogCapture.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testsupport::solidImage;

ui::ImagePtr qrCode(double size, std::optional<ui::Color> modules, std::optional<ui::Color> background,
                    ui::ImagePtr centre = nullptr, std::string_view message = "https://example.test/invite?code=7Q2K") {
  ui::ImagePtr result;
  bool called = false;
  gd_QRCodeImageWithQRCodeImageSize(size, modules, background, centre, message, [&](ui::ImagePtr image) {
    called = true;
    result = std::move(image);
  });
  EXPECT_TRUE(called) << "the completion runs before the call returns";
  return result;
}

// The module under a pixel of a code rendered at `pixels`.
bool darkAt(const QRCodeMatrix& m, int pixels, int x, int y) {
  const double scale = double(pixels) / m.width;
  return m.isDark(std::min(m.width - 1, int(x / scale)), std::min(m.width - 1, int(y / scale)));
}

TEST(QRCode, RequestedSizesAreClampedTo256Through800) {
  const struct {
    double requested;
    int pixels;
  } cases[] = {{45, 256}, {164, 256}, {256, 256}, {300, 300}, {799, 799}, {800, 800}, {1000, 800}, {-3, 256}, {NAN, 256}};
  for (const auto& c : cases) {
    auto image = qrCode(c.requested, ui::Color::black(), ui::Color::whiteColor());
    ASSERT_TRUE(image) << c.requested;
    EXPECT_EQ(image->pixelWidth(), c.pixels) << c.requested;
    EXPECT_EQ(image->pixelHeight(), c.pixels) << c.requested;
  }
}

TEST(QRCode, EncodesAtLevelMWithFinderPatternsInsideALightBorder) {
  auto matrix = QRCodeMatrixWithMessage("HELLO");
  ASSERT_TRUE(matrix);
  // Version 1 is 21 modules; five bytes at level M still fit it.
  EXPECT_EQ(matrix->width, 21 + 2);
  for (int i = 0; i < matrix->width; ++i) {
    EXPECT_FALSE(matrix->isDark(i, 0));
    EXPECT_FALSE(matrix->isDark(0, i));
  }
  // The top-left finder: a dark 7 x 7 ring around a light ring around a dark 3 x 3 core.
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) {
      const bool ring = x == 0 || y == 0 || x == 6 || y == 6, core = x >= 2 && x <= 4 && y >= 2 && y <= 4;
      EXPECT_EQ(matrix->isDark(x + 1, y + 1), ring || core) << x << "," << y;
    }
  EXPECT_FALSE(QRCodeMatrixWithMessage(""));
  EXPECT_FALSE(QRCodeMatrixWithMessage(std::string(4000, 'x')));
}

TEST(QRCode, ColoursFollowTheModulesAndTheBackground) {
  const std::string_view message = "vuvuz://orv/app/main";
  auto matrix = QRCodeMatrixWithMessage(message);
  ASSERT_TRUE(matrix);
  const struct {
    const char* name;
    std::optional<ui::Color> modules, background;
    uint32_t dark, light;
  } cases[] = {
      {"black on white, the generator's own pixels", ui::Color::black(), ui::Color::whiteColor(), 0xFF000000,
       0xFFFFFFFF},
      {"missing colours are black and white", std::nullopt, std::nullopt, 0xFF000000, 0xFFFFFFFF},
      {"white modules on black", ui::Color::whiteColor(), ui::Color::black(), 0xFFFFFFFF, 0xFF000000},
      {"a clear background leaves light modules transparent", ui::Color::rgb255(0x12, 0x34, 0x56), ui::Color::clear(),
       0xFF123456, 0x00000000},
  };
  for (const auto& c : cases) {
    auto image = qrCode(256, c.modules, c.background, nullptr, message);
    ASSERT_TRUE(image) << c.name;
    for (int y = 0; y < 256; y += 3)
      for (int x = 0; x < 256; x += 3)
        ASSERT_EQ(image->pixel(x, y), darkAt(*matrix, 256, x, y) ? c.dark : c.light) << c.name << " at " << x << "," << y;
  }
}

TEST(QRCode, CentreImageIsDrawnUnscaledAtTheIntegerCentre) {
  // 60 x 60 points made of 120 pixels at scale 2: drawn as 60 x 60 pixels.
  auto centre = solidImage(120, 120, 0xFFFF0000, 2);
  auto image = qrCode(45, ui::Color::black(), ui::Color::whiteColor(), centre);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->pixelWidth(), 256);
  EXPECT_EQ(image->pixel(98, 98), 0xFFFF0000u);
  EXPECT_EQ(image->pixel(157, 157), 0xFFFF0000u);
  EXPECT_NE(image->pixel(97, 128), 0xFFFF0000u);
  EXPECT_NE(image->pixel(158, 128), 0xFFFF0000u);
  EXPECT_NE(image->pixel(128, 97), 0xFFFF0000u);
}

TEST(QRCode, AMessageThatCannotBeEncodedGivesNoImageAndALogLine) {
  testsupport::LogCapture log;
  EXPECT_FALSE(qrCode(256, std::nullopt, std::nullopt, nullptr, ""));
  EXPECT_TRUE(log.contains("cannot be encoded"));
}

TEST(RoundedCornerImage, RadiusIsClampedToTheImage) {
  auto image = solidImage(40, 20, 0xFF00FF00, 1);
  for (double radius : {-5.0, 0.0, 30.0}) {
    auto rounded = roundedCornerImageWithCornerRadius(image, radius);
    ASSERT_TRUE(rounded) << radius;
    const uint32_t corner = rounded->pixel(0, 0);
    if (radius <= 0) {
      EXPECT_EQ(corner >> 24, 255u) << "no rounding below zero";
    } else {
      EXPECT_EQ(corner >> 24, 0u) << "a radius above the shorter side is half of it";
      EXPECT_EQ(rounded->pixel(rounded->pixelWidth() / 2, rounded->pixelHeight() / 2) >> 24, 255u);
    }
  }
}

}  // namespace
