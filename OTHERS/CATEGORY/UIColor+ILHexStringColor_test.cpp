#include "CATEGORY/UIColor+ILHexStringColor.h"

#include "CATEGORY/UIColor+NEARGB.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr const char* kMalformedMessage = "Please give a hex string in the form \"#ff3cbb\" or \"ff3cbb\", case-insensitive.";

void expectColor(const std::optional<ui::Color>& color, int red, int green, int blue, double alpha, const char* name) {
  ASSERT_TRUE(color) << name;
  EXPECT_NEAR(color->red * 255, red, 1e-9) << name;
  EXPECT_NEAR(color->green * 255, green, 1e-9) << name;
  EXPECT_NEAR(color->blue * 255, blue, 1e-9) << name;
  EXPECT_NEAR(color->alpha, alpha, 1e-9) << name;
}

TEST(ColorWithHexString, ReadsSixToNineCharactersWithAlphaFirst) {
  const struct {
    const char* text;
    int red, green, blue;
    double alpha;
  } cases[] = {
      {"ff3cbb", 255, 60, 187, 1},
      {"FF3CBB", 255, 60, 187, 1},
      {"#ff3cbb", 255, 60, 187, 1},
      {"xff3cbb", 255, 60, 187, 1},           // the first of seven characters is dropped unread
      {"80ff3cbb", 255, 60, 187, 128 / 255.0},
      {"#80ff3cbb", 255, 60, 187, 128 / 255.0},
      {"0xff3cbb", 255, 60, 187, 0},          // "0x" is a prefix of the digits: no alpha byte left
      {"ff3cbz", 0x0f, 0xf3, 0xcb, 1},        // reading stops at the first non-digit
      {"zzzzzz", 0, 0, 0, 1},
  };
  for (const auto& c : cases) expectColor(colorWithHexString(c.text), c.red, c.green, c.blue, c.alpha, c.text);
}

TEST(ColorWithHexString, WrongLengthsGiveNoneAndLogOncePerCallingLine) {
  testsupport::LogCapture log;
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(colorWithHexString("f0a"));
    EXPECT_FALSE(colorWithHexString("ff3cbb0000"));
  }
  EXPECT_FALSE(colorWithHexString("\xC3\xA9\xC3\xA9\xC3\xA9"));  // not ASCII: none, not a made-up colour
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 2u) << log.text();
  EXPECT_EQ(lines[0].text, kMalformedMessage);
}

TEST(ColorWithHexStringAlpha, ReadsShortAndLongFormsWithAlphaLast) {
  const struct {
    const char* text;
    double alpha;
    int red, green, blue;
    double expectedAlpha;
  } cases[] = {
      {"f0a", 0.5, 255, 0, 170, 0.5},
      {"#f0a", 0.25, 255, 0, 170, 0.25},
      {"f0a8", 0.5, 255, 0, 170, 0x88 / 255.0},
      {"#ff3cbb80", 0.3, 255, 60, 187, 128 / 255.0},
      {"ff3cbb", 0.7, 255, 60, 187, 0.7},
  };
  for (const auto& c : cases) {
    expectColor(colorWithHexString(c.text, c.alpha), c.red, c.green, c.blue, c.expectedAlpha, c.text);
  }
  for (const char* bad : {"", "ff3cb", "#ff3cb", "ff3cbb8", "#"}) EXPECT_FALSE(colorWithHexString(bad, 1.0)) << bad;
}

TEST(HexValueToUnsigned, ReadsLeadingDigits) {
  const struct {
    const char* text;
    std::uint32_t value;
  } cases[] = {{"0x1F", 0x1F}, {"0XfF", 0xFF}, {"ab!cd", 0xAB}, {"", 0}, {"zz", 0}, {"0x", 0}, {"123456789", 0xFFFFFFFF}};
  for (const auto& c : cases) EXPECT_EQ(hx_hexValueToUnsigned(c.text), c.value) << c.text;
}

TEST(HexStringFromColor, TruncatesComponentsToLowerCaseHex) {
  EXPECT_EQ(hexStringFromColor(*colorWithHexString("ff3cbb")), "#ff3cbb");
  EXPECT_EQ(hexStringFromColor(ui::Color::rgba(0.999, 0.5, 0)), "#fe7f00");
}

TEST(ColorBrightness, StepsKeepHueAndAlpha) {
  const ui::Color base = ui::Color::rgba(0.9, 0.45, 0.0, 0.5);  // brightness 0.9
  const ui::Color lighter = lighterColor(base);
  EXPECT_NEAR(lighter.red, 1.0, 1e-9);
  EXPECT_NEAR(lighter.green, 0.5, 1e-9);
  EXPECT_NEAR(lighter.blue, 0.0, 1e-9);
  EXPECT_EQ(lighter.alpha, 0.5);
  const ui::Color darker = darkerColor(base);
  EXPECT_NEAR(darker.red, 0.675, 1e-9);
  EXPECT_NEAR(darker.green, 0.3375, 1e-9);
  const ui::Color grey = lighterColor(ui::Color::rgba(0.5, 0.5, 0.5));
  EXPECT_NEAR(grey.red, 0.65, 1e-9);
  EXPECT_NEAR(grey.blue, 0.65, 1e-9);

  const RGBA rgba = getRGBA(ui::Color::rgba(1, 0.5, 0, 0.25));
  EXPECT_EQ(rgba.red, 255);
  EXPECT_EQ(rgba.green, 127.5);
  EXPECT_EQ(rgba.blue, 0);
  EXPECT_EQ(rgba.alpha, 63.75);
}

}  // namespace
