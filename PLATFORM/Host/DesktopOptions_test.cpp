#include "Host/DesktopOptions.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(DesktopOptions, ScreenSizesParseOnlyAsWholePointsInRange) {
  struct Case {
    const char* text;
    std::optional<ui::Size> size;
  };
  const Case cases[] = {
      {"375x812", ui::Size{375, 812}},
      {"414x896", ui::Size{414, 896}},
      {"200x2000", ui::Size{200, 2000}},
      {"199x812", std::nullopt},
      {"375x2001", std::nullopt},
      {"375", std::nullopt},
      {"x812", std::nullopt},
      {"375x", std::nullopt},
      {"375X812", std::nullopt},
      {"-375x812", std::nullopt},
      {"375.5x812", std::nullopt},
      {"375x812x3", std::nullopt},
      {" 375x812", std::nullopt},
      {"99999999999x812", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseScreenSize(c.text), c.size) << c.text;
}

TEST(DesktopOptions, TheScreenOptionPicksTheSizeAndShorterPhonesLoseTheHomeIndicator) {
  auto defaults = parseDesktopOptions({"--data-root", "/tmp/x"});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->screen.portraitSize, (ui::Size{375, 812}));

  auto tall = parseDesktopOptions({"--screen", "414x896"});
  ASSERT_TRUE(tall.options);
  EXPECT_EQ(tall.options->screen.portraitSize, (ui::Size{414, 896}));
  EXPECT_EQ(tall.options->screen.portraitSafeArea.bottom, 34);

  auto small = parseDesktopOptions({"--screen", "375x667"});
  ASSERT_TRUE(small.options);
  EXPECT_EQ(small.options->screen.portraitSafeArea.top, 20);
  EXPECT_EQ(small.options->screen.portraitSafeArea.bottom, 0);

  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--screen"}, {"--screen", "big"}}) {
    auto parsed = parseDesktopOptions(bad);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find("--screen"), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace host
