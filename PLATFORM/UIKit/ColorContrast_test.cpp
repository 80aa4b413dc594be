#include "UIKit/ColorContrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace ui;

namespace {

Color hex(const char* text) { return *Color::fromHex(text); }

// Hue on a 0-6 scale, to check a tone keeps its colour's hue.
double hueOf(const Color& c) {
  const double high = std::max({c.red, c.green, c.blue}), range = high - std::min({c.red, c.green, c.blue});
  if (high == c.red) return (c.green - c.blue) / range;
  if (high == c.green) return (c.blue - c.red) / range + 2;
  return (c.red - c.green) / range + 4;
}

}  // namespace

TEST(ColorContrast, LuminanceAndRatioMatchTheGuidelinesFigures) {
  struct Case {
    Color foreground, background;
    double ratio;
  } cases[] = {
      {Color::black(), Color::whiteColor(), 21},
      {Color::whiteColor(), Color::black(), 21},  // order does not matter
      {hex("777777"), Color::whiteColor(), 4.478},  // the grey that just fails body text
      {hex("767676"), Color::whiteColor(), 4.542},  // and the one that just passes
      {hex("FFE05D"), Color::whiteColor(), 1.307},
      {hex("FFE05D"), hex("FFE05D"), 1},
      // Translucent text counts as what it blends to, not as its opaque colour.
      {Color::black().withAlpha(0.5), Color::whiteColor(), 3.977},
      {Color::black().withAlpha(0), Color::whiteColor(), 1},
      // The ground is drawn opaque whatever its alpha says.
      {Color::black(), Color::whiteColor().withAlpha(0.2), 21},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(contrastRatio(c.foreground, c.background), c.ratio, 0.001)
        << std::hex << c.foreground.argb32() << " on " << c.background.argb32();
  }
  EXPECT_DOUBLE_EQ(relativeLuminance(Color::black()), 0);
  EXPECT_DOUBLE_EQ(relativeLuminance(Color::whiteColor()), 1);
  EXPECT_NEAR(relativeLuminance(Color::rgba(1, 0, 0)), 0.2126, 1e-9);
  EXPECT_NEAR(relativeLuminance(Color::rgba(0, 1, 0)), 0.7152, 1e-9);
  EXPECT_NEAR(relativeLuminance(Color::rgba(0, 0, 1)), 0.0722, 1e-9);
}

TEST(ColorContrast, CompositingBlendsByAlpha) {
  EXPECT_EQ(compositeOver(Color::black().withAlpha(0.5), Color::whiteColor()).argb32(), 0xFF808080u);
  EXPECT_EQ(compositeOver(Color::clear(), hex("FFE05D")), hex("FFE05D"));
  EXPECT_EQ(compositeOver(hex("FFE05D"), Color::black()), hex("FFE05D"));
  EXPECT_EQ(compositeOver(Color::clear(), Color::clear()), Color::clear());
  // Two translucent layers: the result is as opaque as both together.
  const Color both = compositeOver(Color::white(1, 0.5), Color::white(0, 0.5));
  EXPECT_NEAR(both.alpha, 0.75, 1e-9);
  EXPECT_NEAR(both.red, 2.0 / 3, 1e-9);
}

TEST(ColorContrast, LargeTextNeedsLess) {
  struct Case {
    double size;
    bool bold;
    double ratio;
  } cases[] = {{12, false, 4.5}, {17.5, false, 4.5}, {18, false, 3}, {14, false, 4.5},
               {14, true, 3},    {13.5, true, 4.5},  {24, true, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(requiredTextContrast(c.size, c.bold), c.ratio) << c.size << (c.bold ? " bold" : "");
  }
}

TEST(ColorContrast, ToneReachesTheRatioKeepingHueAndAlpha) {
  struct Case {
    Color color, background;
    double ratio;
    bool darken;
  } cases[] = {
      {hex("FFE05D"), Color::whiteColor(), 4.5, true},
      {hex("FFE05D"), Color::whiteColor(), 3, true},
      {hex("FFE05D"), hex("F5F6FA"), 4.5, true},
      {hex("FFE05D").withAlpha(0.8), Color::whiteColor(), 4.5, true},
      {hex("4D8BF8"), hex("EEF1FA"), 4.5, true},
      {hex("5A3E08"), hex("1A1A1A"), 4.5, false},
      {hex("333333"), hex("1A1A1A"), 4.5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.color.argb32() << " on " << c.background.argb32());
    const Color tone = c.darken ? darkenedToContrast(c.color, c.background, c.ratio)
                                : lightenedToContrast(c.color, c.background, c.ratio);
    const double ratio = contrastRatio(tone, c.background);
    EXPECT_GE(ratio, c.ratio);
    EXPECT_LT(ratio, c.ratio + 0.2) << "darker or lighter than it needs to be";
    EXPECT_EQ(tone.alpha, c.color.alpha);
    if (c.color.red != c.color.green || c.color.green != c.color.blue) {
      EXPECT_NEAR(hueOf(tone), hueOf(c.color), 0.05);
    }
    // Drawn on whole 8-bit steps, so the ratio measured on pixels is the ratio checked here.
    for (double channel : {tone.red, tone.green, tone.blue}) {
      EXPECT_DOUBLE_EQ(channel * 255, std::round(channel * 255));
    }
  }
}

TEST(ColorContrast, ToneLeavesAReadableColourAndStopsAtTheEnd) {
  // Already readable: unchanged, even where darkening would lower the ratio.
  EXPECT_EQ(darkenedToContrast(hex("FFE05D"), Color::black(), 4.5), hex("FFE05D"));
  EXPECT_EQ(darkenedToContrast(hex("0F171B"), hex("FFE05D"), 4.5), hex("0F171B"));
  // White on the brand fill is darkened past the fill's own luminance to a readable grey.
  EXPECT_GE(contrastRatio(darkenedToContrast(Color::whiteColor(), hex("FFE05D"), 4.5), hex("FFE05D")), 4.5);
  // No tone reaches the ratio: the end of the range, never a colour that claims to.
  EXPECT_EQ(darkenedToContrast(hex("FFE05D"), hex("555555"), 7).argb32(), 0xFF000000u);
  EXPECT_EQ(lightenedToContrast(hex("333333"), hex("777777"), 4.5).argb32(), 0xFFFFFFFFu);
}
