#include "Host/HostScript.h"

#include "Host/HeadlessHost.h"
#include "Host/SampleScreen.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Controllers/TabBarController.h"
#include "support/TemporaryDataRoot.h"

#include "support/FreshApplication.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host {
namespace {

using Kind = ScriptStep::Kind;

TEST(HostScript, ParsesEachStepWithItsLine) {
  auto parsed = parseHostScript(
      "# a look at the quotes\n"
      "tap 120.5 300\r\n"
      "\n"
      "tap \"Trade\"\n"
      "tap Me\n"
      "type \"say \\\"1.25\\\"\"\n"
      "  wait 0.25\n"
      "shot quotes.png");
  ASSERT_FALSE(parsed.error) << parsed.error->describe();
  ASSERT_EQ(parsed.steps.size(), 6u);
  auto& s = parsed.steps;
  EXPECT_EQ(s[0].kind, Kind::TapPoint);
  EXPECT_EQ(s[0].point, (ui::Point{120.5, 300}));
  EXPECT_EQ(s[0].line, 2);
  EXPECT_EQ(s[1].kind, Kind::TapView);
  EXPECT_EQ(s[1].text, "Trade");
  EXPECT_EQ(s[1].line, 4);
  EXPECT_EQ(s[2].text, "Me");
  EXPECT_EQ(s[3].kind, Kind::Type);
  EXPECT_EQ(s[3].text, "say \"1.25\"");
  EXPECT_EQ(s[4].kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(s[4].seconds, 0.25);
  EXPECT_EQ(s[5].kind, Kind::Shot);
  EXPECT_EQ(s[5].text, "quotes.png");
  EXPECT_EQ(s[5].line, 8);
}

TEST(HostScript, ABadLineIsReportedByNumberAndNothingRuns) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"swipe 1 2", "unknown step \"swipe\""},
      {"tap 12", "tap takes two numbers or one name"},
      {"tap 12 abc", "tap takes two numbers or one name"},
      {"tap 1 2 3", "tap takes two numbers or one name"},
      {"tap \"Buy", "unclosed quote"},
      {"type", "type takes one text (quote it when it has spaces)"},
      {"type two words", "type takes one text (quote it when it has spaces)"},
      {"wait -1", "wait takes a number of seconds, 0 or more"},
      {"wait nan", "wait takes a number of seconds, 0 or more"},
      {"wait 1e999", "wait takes a number of seconds, 0 or more"},
      {"shot ../quotes.png", "shot takes a plain file name ending in .png"},
      {"shot /tmp/quotes.png", "shot takes a plain file name ending in .png"},
      {"shot .png", "shot takes a plain file name ending in .png"},
      {"shot quotes.jpg", "shot takes a plain file name ending in .png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto parsed = parseHostScript(std::string("wait 1\n") + c.line + "\nshot a.png\n");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 2);
    EXPECT_EQ(parsed.error->message, c.message);
    EXPECT_TRUE(parsed.steps.empty());
  }
}

class ScriptRunnerTest : public testsupport::FreshApplicationTest {
 protected:
  testsupport::TemporaryFolder folder;
};

TEST_F(ScriptRunnerTest, RunsTheStepsOnTheSampleScreenAndWritesItsShots) {
  HeadlessHost host;
  auto screen = makeSampleScreen();
  host.show(screen.root);
  auto parsed = parseHostScript("tap \"Trade\"\nwait 0.3\nshot quotes.png\ntap \"Me\"\nshot me.png\n");
  ASSERT_FALSE(parsed.error);
  ScriptRunner runner(host, folder.path() / "shots");
  auto error = runner.run(parsed.steps);
  ASSERT_FALSE(error) << error->describe();
  ASSERT_EQ(runner.shots().size(), 2u);
  EXPECT_TRUE(screen.quotes->lastTraded().has_value());
  EXPECT_EQ(screen.root->selectedIndex(), std::optional<size_t>(3));
  auto shot = ui::Image::fromFile((folder.path() / "shots" / "quotes.png").string());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->pixelWidth(), 750);
  EXPECT_EQ(shot->pixelHeight(), 1624);
}

TEST_F(ScriptRunnerTest, AStepThatCannotRunStopsTheScriptWithItsLine) {
  HeadlessHost host;
  auto screen = makeSampleScreen();
  host.show(screen.root);
  auto parsed = parseHostScript("wait 0.1\ntype \"12\"\nshot after.png\n");
  ScriptRunner runner(host, folder.path());
  auto error = runner.run(parsed.steps);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->describe(), "line 2: nothing takes text input");
  EXPECT_TRUE(runner.shots().empty());

  error = runner.run(parseHostScript("tap \"Deposit\"").steps);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->describe(), "line 1: no visible view named \"Deposit\"");
}

}  // namespace
}  // namespace host
