#include "APP/AppOptions.h"

#include "APP/AppDelegate.h"
#include "UIKit/Application/Screen.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

TEST(AppOptions, ReadsEveryFlagWithItsValue) {
  const auto parsed = parseAppOptions({"--headless", "--screen", "414x896", "--data-root", "data", "--screenshots",
                                       "out", "--script", "tour.txt"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const AppOptions& o = *parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_FALSE(o.help);
  EXPECT_EQ(o.screen, "414x896");
  EXPECT_EQ(o.dataRoot, std::filesystem::path("data"));
  EXPECT_EQ(o.screenshots, std::filesystem::path("out"));
  EXPECT_EQ(o.script, std::filesystem::path("tour.txt"));
  EXPECT_TRUE(parseAppOptions({"-h"}).options->help);
  EXPECT_TRUE(parseAppOptions({"--help"}).options->help);
  EXPECT_FALSE(parseAppOptions({}).options->headless);
}

// The form a shell script passes on ("--data-root=$dir") reads as the two words.
TEST(AppOptions, AValueJoinedByAnEqualsSignIsTheFlagsValue) {
  const auto parsed = parseAppOptions({"--data-root=/tmp/a=b", "--screen=414x896", "--script=tour.txt"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->dataRoot, std::filesystem::path("/tmp/a=b"));
  EXPECT_EQ(parsed.options->screen, "414x896");
  EXPECT_EQ(parsed.options->script, std::filesystem::path("tour.txt"));
  EXPECT_EQ(separateFlagValues({"--screenshots=out", "--headless"}),
            (std::vector<std::string>{"--screenshots", "out", "--headless"}));
}

TEST(AppOptions, UnknownAndIncompleteFlagsAreRefusedByName) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--verbose"}, "unknown flag \"--verbose\""},
      {{"screenshots"}, "unknown flag \"screenshots\""},
      {{"--screenshots"}, "--screenshots needs DIR"},
      {{"--script"}, "--script needs FILE"},
      {{"--data-root", ""}, "--data-root needs PATH"},
      {{"--data-root="}, "--data-root needs PATH"},
      {{"--headless=yes"}, "unknown flag \"--headless=yes\""},
      {{"--screen=tall"}, "--screen takes WIDTHxHEIGHT in points, each from 200 to 2000, not \"tall\""},
      {{"--screenshots", "--headless"}, "--screenshots needs DIR"},
      {{"--screen", "tall"}, "--screen takes WIDTHxHEIGHT in points, each from 200 to 2000, not \"tall\""},
  };
  for (const auto& [arguments, error] : cases) {
    const auto parsed = parseAppOptions(arguments);
    EXPECT_FALSE(parsed.options) << error;
    EXPECT_EQ(parsed.error, error);
  }
}

// Headless pictures are drawn at the size asked for; a short phone gets a status bar only.
TEST(AppOptions, TheScreenFlagSizesTheHeadlessScreen) {
  testsupport::TemporaryDataRoot root;
  for (const auto& [flag, size, top] : {std::tuple{"414x896", ui::Size{414, 896}, 44.0},
                                         std::tuple{"375x667", ui::Size{375, 667}, 20.0}}) {
    const auto parsed = parseAppOptions({"--headless", "--screen", flag, "--data-root", root.path().string()});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(AppDelegate::create()->prepare(*parsed.options), std::nullopt);
    EXPECT_EQ(ui::Screen::mainScreen().size(), size) << flag;
    EXPECT_EQ(ui::Screen::mainScreen().safeAreaInsets().top, top) << flag;
  }
  ui::Screen::setMainScreen({});
}

TEST(AppOptions, UsageNamesEveryFlag) {
  const std::string usage = appUsage();
  for (const char* flag : {"--help", "--headless", "--screen WIDTHxHEIGHT", "--data-root PATH", "--screenshots DIR",
                           "--script FILE"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
