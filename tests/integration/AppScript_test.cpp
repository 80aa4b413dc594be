#include "AppScript.h"

#include <gtest/gtest.h>

namespace {

TEST(AppScript, ReadsEachStepAndSkipsCommentsAndBlankLines) {
  const auto script = parseAppScript(
      "# demo\n\nlogin 13800000001 demo1234\nopen vuvuz://orv/app/main?tab=mine\n  tab 4\nwait 1.5\nshot me.png\n");
  ASSERT_FALSE(script.error) << *script.error;
  ASSERT_EQ(script.steps.size(), 5u);
  using Kind = AppScriptStep::Kind;
  EXPECT_EQ(script.steps[0].kind, Kind::Login);
  EXPECT_EQ(script.steps[0].words, (std::vector<std::string>{"13800000001", "demo1234"}));
  EXPECT_EQ(script.steps[0].line, 3);
  EXPECT_EQ(script.steps[1].words, std::vector<std::string>{"vuvuz://orv/app/main?tab=mine"});
  EXPECT_EQ(script.steps[2].tab, 4);
  EXPECT_EQ(script.steps[3].seconds, 1.5);
  EXPECT_EQ(script.steps[4].words, std::vector<std::string>{"me.png"});
}

TEST(AppScript, TheFirstBadLineStopsItWithItsNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"tab 1\nfly away\n", "line 2: unknown step \"fly\""},
      {"login 13800000001\n", "line 1: login takes a mobile number and a password"},
      {"open\n", "line 1: open takes one link"},
      {"tab 5\n", "line 1: tab takes an index from 0 to 4"},
      {"tab one\n", "line 1: tab takes an index from 0 to 4"},
      {"wait -1\n", "line 1: wait takes seconds from 0 to 60"},
      {"wait 61\n", "line 1: wait takes seconds from 0 to 60"},
      {"wait 1s\n", "line 1: wait takes seconds from 0 to 60"},
      {"shot ../escape.png\n", "line 1: shot takes a plain file name ending in .png"},
      {"shot .png\n", "line 1: shot takes a plain file name ending in .png"},
      {"shot picture.jpg\n", "line 1: shot takes a plain file name ending in .png"},
  };
  for (const auto& [text, error] : cases) {
    const auto script = parseAppScript(text);
    EXPECT_EQ(script.error, error) << text;
    EXPECT_TRUE(script.steps.empty()) << text;
  }
}

}  // namespace
