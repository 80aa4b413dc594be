#include "APP/AppScript.h"

#include "APP/ScriptPhotos.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Kind = host::ScriptStep::Kind;

TEST(AppScript, ReadsItsOwnStepsAndTheHostScriptsOnes) {
  const auto script = parseAppScript(
      "# demo\n\nlogin 13800000001 demo1234\nopen vuvuz://orv/app/main?tab=mine\n  tab 4\nwait 1.5\n"
      "tap \"Deposit\"\ntap 10 20\nlong-press \"Row\"\nswipe 300 400 60 400\ntype \"1.5\"\nback\nshot me.png\n");
  ASSERT_FALSE(script.error) << script.error->describe();
  ASSERT_EQ(script.steps.size(), 11u);
  const auto& s = script.steps;
  EXPECT_EQ(s[0].kind, Kind::Extra);
  EXPECT_EQ(s[0].text, "login");
  EXPECT_EQ(s[0].words, (std::vector<std::string>{"13800000001", "demo1234"}));
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[1].text, "open");
  EXPECT_EQ(s[1].words, std::vector<std::string>{"vuvuz://orv/app/main?tab=mine"});
  EXPECT_EQ(s[2].words, std::vector<std::string>{"4"});
  EXPECT_EQ(s[3].seconds, 1.5);
  EXPECT_EQ(s[4].kind, Kind::TapView);
  EXPECT_EQ(s[5].kind, Kind::TapPoint);
  EXPECT_EQ(s[6].kind, Kind::LongPressView);
  EXPECT_EQ(s[7].kind, Kind::Swipe);
  EXPECT_EQ(s[7].to, (ui::Point{60, 400}));
  EXPECT_EQ(s[8].kind, Kind::Type);
  EXPECT_EQ(s[9].kind, Kind::Back);
  EXPECT_EQ(s[10].text, "me.png");

  const auto account =
      parseAppScript("logout\nagreements on\nagreements off\nregion BR\nawait-notification \"Gold just\" 20\nphoto selfie\n");
  ASSERT_FALSE(account.error) << account.error->describe();
  ASSERT_EQ(account.steps.size(), 6u);
  EXPECT_EQ(account.steps[5].words, std::vector<std::string>{"selfie"});
  EXPECT_EQ(account.steps[4].words, (std::vector<std::string>{"Gold just", "20"}));
  EXPECT_EQ(account.steps[3].words, std::vector<std::string>{"BR"});
  EXPECT_EQ(account.steps[0].text, "logout");
  EXPECT_EQ(account.steps[2].words, std::vector<std::string>{"off"});
}

TEST(AppScript, TheFirstBadLineStopsItWithItsNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"tab 1\nfly away\n", "line 2: unknown step \"fly\""},
      {"login 13800000001\n", "line 1: login takes a mobile number and a password"},
      {"logout now\n", "line 1: logout takes nothing"},
      {"open\n", "line 1: open takes one link such as vuvuz://orv/app/main"},
      {"open not-a-url\n", "line 1: open takes one link such as vuvuz://orv/app/main"},
      {"tab 5\n", "line 1: tab takes an index from 0 to 4"},
      {"tab one\n", "line 1: tab takes an index from 0 to 4"},
      {"wait -1\n", "line 1: wait takes seconds from 0 to 60, and \"real\" to wait them all"},
      {"wait 61\n", "line 1: wait takes seconds from 0 to 60, and \"real\" to wait them all"},
      {"wait 1s\n", "line 1: wait takes seconds from 0 to 60, and \"real\" to wait them all"},
      {"shot ../escape.png\n", "line 1: shot takes a plain file name ending in .png"},
      {"shot picture.jpg\n", "line 1: shot takes a plain file name ending in .png"},
      {"tab 1\n\nback now\n", "line 3: back takes nothing"},
      {"clear all\n", "line 1: clear takes nothing"},
      {"return twice\n", "line 1: return takes nothing"},
      {"agreements\n", "line 1: agreements takes on or off"},
      {"agreements yes\n", "line 1: agreements takes on or off"},
      {"region\n", "line 1: region takes a region code such as BR"},
      {"region br\n", "line 1: region takes a region code such as BR"},
      {"region BRA\n", "line 1: region takes a region code such as BR"},
      {"await-notification \"Gold\"\n", "line 1: await-notification takes a text and seconds from 0 to 60"},
      {"await-notification \"\" 5\n", "line 1: await-notification takes a text and seconds from 0 to 60"},
      {"await-notification \"Gold\" 61\n", "line 1: await-notification takes a text and seconds from 0 to 60"},
      {"await-notification \"Gold\" soon\n", "line 1: await-notification takes a text and seconds from 0 to 60"},
      {"photo 3366CC\n", "line 1: photo takes one kind of picture: id-front, id-back, address, selfie, receipt, portrait"},
      {"photo\n", "line 1: photo takes one kind of picture: id-front, id-back, address, selfie, receipt, portrait"},
  };
  for (const auto& [text, error] : cases) {
    const auto script = parseAppScript(text);
    ASSERT_TRUE(script.error) << text;
    EXPECT_EQ(script.error->describe(), error) << text;
    EXPECT_TRUE(script.steps.empty()) << text;
  }
}

// A picked picture is a drawn document or face, never one flat colour (what a camera roll never
// holds): each kind has more than a handful of colours over its area.
TEST(ScriptPhotos, EveryKindIsADrawnPictureOfItsShape) {
  for (const auto& kind : app::scriptPhotoKinds()) {
    SCOPED_TRACE(kind);
    const auto picture = app::scriptPhoto(kind);
    ASSERT_TRUE(picture);
    EXPECT_GE(picture->pixelWidth(), 400);
    EXPECT_GE(picture->pixelHeight(), 400);
    std::set<uint32_t> colours;
    for (int y = 0; y < picture->pixelHeight(); y += 7)
      for (int x = 0; x < picture->pixelWidth(); x += 7) colours.insert(picture->pixel(x, y));
    EXPECT_GE(colours.size(), 5u);
  }
  EXPECT_FALSE(app::scriptPhoto("3366CC"));
}

TEST(AppScript, ANotifyLinkTakesTheCurrentTimeForEveryNow) {
  const std::pair<const char*, const char*> cases[] = {
      {"vuvuz://orv/app/main", "vuvuz://orv/app/main"},
      {"vuvuz://x?time={now}", "vuvuz://x?time=1798675200123"},
      {"vuvuz://x?a={now}&b={now}", "vuvuz://x?a=1798675200123&b=1798675200123"},
      {"vuvuz://x?a={now", "vuvuz://x?a={now"},
  };
  for (const auto& [link, sent] : cases) EXPECT_EQ(notifyLinkAt(link, 1798675200123.9), sent) << link;
}

}  // namespace
