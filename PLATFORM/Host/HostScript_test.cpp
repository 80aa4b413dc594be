#include "Host/HostScript.h"

#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "Foundation/WorkInFlight.h"
#include "Host/HeadlessHost.h"
#include "Host/SampleScreen.h"
#include "Foundation/Clock.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "support/TemporaryDataRoot.h"

#include "support/FreshApplication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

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
      "shot quotes.png\n"
      "long-press 10 20\n"
      "long-press \"Buy\"\n"
      "swipe 300 400 60.5 400\n"
      "back\n"
      "wait 3 real\n"
      "drag 187 650 187 400");
  ASSERT_FALSE(parsed.error) << parsed.error->describe();
  ASSERT_EQ(parsed.steps.size(), 12u);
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
  EXPECT_FALSE(s[4].realTime);
  EXPECT_EQ(s[5].kind, Kind::Shot);
  EXPECT_EQ(s[5].text, "quotes.png");
  EXPECT_EQ(s[5].line, 8);
  EXPECT_EQ(s[6].kind, Kind::LongPressPoint);
  EXPECT_EQ(s[6].point, (ui::Point{10, 20}));
  EXPECT_EQ(s[7].kind, Kind::LongPressView);
  EXPECT_EQ(s[7].text, "Buy");
  EXPECT_EQ(s[8].kind, Kind::Swipe);
  EXPECT_EQ(s[8].point, (ui::Point{300, 400}));
  EXPECT_EQ(s[8].to, (ui::Point{60.5, 400}));
  EXPECT_EQ(s[9].kind, Kind::Back);
  EXPECT_EQ(s[10].kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(s[10].seconds, 3);
  EXPECT_TRUE(s[10].realTime);
  EXPECT_EQ(s[11].kind, Kind::Drag);
  EXPECT_EQ(s[11].to, (ui::Point{187, 400}));
}

TEST(HostScript, ACallersOwnStepsAreCheckedByTheCaller) {
  const std::vector<ExtraScriptStep> extra = {{"tab", [](const std::vector<std::string>& words) {
                                                 return words.size() == 1 ? std::nullopt
                                                                          : std::optional<std::string>("tab takes one index");
                                               }}};
  auto parsed = parseHostScript("tab 2\ntap 1 2\n", extra);
  ASSERT_FALSE(parsed.error) << parsed.error->describe();
  EXPECT_EQ(parsed.steps[0].kind, Kind::Extra);
  EXPECT_EQ(parsed.steps[0].text, "tab");
  EXPECT_EQ(parsed.steps[0].words, std::vector<std::string>{"2"});
  parsed = parseHostScript("tap 1 2\ntab\n", extra);
  ASSERT_TRUE(parsed.error);
  EXPECT_EQ(parsed.error->describe(), "line 2: tab takes one index");
}

TEST(HostScript, ABadLineIsReportedByNumberAndNothingRuns) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"login 13800000001 demo1234", "unknown step \"login\""},
      {"swipe 1 2", "swipe takes four numbers: from x y, to x y"},
      {"drag 1 2 3", "drag takes four numbers: from x y, to x y"},
      {"swipe 1 2 3 \"4\"", "swipe takes four numbers: from x y, to x y"},
      {"long-press 12", "long-press takes two numbers or one name"},
      {"long-press", "long-press takes two numbers or one name"},
      {"back 1", "back takes nothing"},
      {"tap 12", "tap takes two numbers or one name"},
      {"tap 12 abc", "tap takes two numbers or one name"},
      {"tap 1 2 3", "tap takes two numbers or one name"},
      {"tap \"Buy", "unclosed quote"},
      {"type", "type takes one text (quote it when it has spaces)"},
      {"type two words", "type takes one text (quote it when it has spaces)"},
      {"wait -1", "wait takes seconds from 0 to 60, and \"real\" to wait them all"},
      {"wait 61", "wait takes seconds from 0 to 60, and \"real\" to wait them all"},
      {"wait nan", "wait takes seconds from 0 to 60, and \"real\" to wait them all"},
      {"wait 1e999", "wait takes seconds from 0 to 60, and \"real\" to wait them all"},
      {"wait 1 later", "wait takes seconds from 0 to 60, and \"real\" to wait them all"},
      {"wait real", "wait takes seconds from 0 to 60, and \"real\" to wait them all"},
      {"wait 1 real 2", "wait takes seconds from 0 to 60, and \"real\" to wait them all"},
      {"shot ../quotes.png", "shot takes a plain file name ending in .png"},
      {"shot /tmp/quotes.png", "shot takes a plain file name ending in .png"},
      {"shot .png", "shot takes a plain file name ending in .png"},
      {"shot quotes.jpg", "shot takes a plain file name ending in .png"},
      // A file that is no script: only a short excerpt, its control bytes escaped.
      {"HOME=/root\x01\x1b[2JTOKEN=secret-value-of-the-environment",
       "unknown step \"HOME=/root\\x01\\x1B[2JTOKEN=sec...\""},
      {"\xC3\xA9t\"e", "unknown step \"\\xC3\\xA9t\\x22e\""},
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

  // The sample screen, shown on `host`.
  static SampleScreen showSample(HeadlessHost& host) {
    auto screen = makeSampleScreen();
    host.show(screen.root);
    return screen;
  }
};

TEST_F(ScriptRunnerTest, RunsTheStepsOnTheSampleScreenAndWritesItsShots) {
  HeadlessHost host;
  auto screen = showSample(host);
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

TEST_F(ScriptRunnerTest, AStopRequestEndsTheScriptBeforeItsNextStep) {
  HeadlessHost host;
  auto screen = showSample(host);
  auto parsed = parseHostScript("shot first.png\nwait 0.1\nshot second.png\n");
  ScriptRunner runner(host, folder.path());
  // The signal comes while the first shot is taken: nothing after it runs.
  int asked = 0;
  runner.setStopWhen([&] { return ++asked > 1; });
  const auto error = runner.run(parsed.steps);
  EXPECT_FALSE(error) << "a stop is no failure";
  EXPECT_TRUE(runner.stopped());
  ASSERT_EQ(runner.shots().size(), 1u);
  EXPECT_EQ(runner.shots()[0].filename(), "first.png");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "second.png"));
}

// The program ending (a signal) mid-step cuts that step short, whatever it waits for, and the
// script ends there without an error.
TEST_F(ScriptRunnerTest, AnEndCutsTheStepUnderWayShort) {
  struct Case {
    const char* step;
    double length;  // how long the step would take without the end
  } cases[] = {
      {"wait 60 real", 60},
      {"wait 60", 60},  // kept busy below, so it does not end on idle
      {"tap \"Never\"", 15},
      {"long-press \"Never\"", 15},
  };
  auto& loop = foundation::RunLoop::main();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    HeadlessHost host(HeadlessHost::Options{HostClock::Real});
    auto screen = showSample(host);
    ScriptRunner runner(host, folder.path());
    runner.setStopWhen([&loop] { return loop.isEnding(); });
    auto busy = foundation::beginWorkInFlight();
    dispatch::main().after(0.05, [&loop] { std::thread([&loop] { loop.end(); }).join(); });
    const auto started = std::chrono::steady_clock::now();
    const auto error = runner.run(parseHostScript(std::string(c.step) + "\nshot after.png\n").steps);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_FALSE(error) << error->describe();
    EXPECT_TRUE(runner.stopped());
    EXPECT_LT(took, c.length / 2) << "the step ran out its length";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "after.png"));
    loop.removeAllWork();
  }
}

TEST_F(ScriptRunnerTest, AStepThatCannotRunStopsTheScriptWithItsLine) {
  HeadlessHost host;
  auto screen = showSample(host);
  auto parsed = parseHostScript("wait 0.1\ntype \"12\"\nshot after.png\n");
  ScriptRunner runner(host, folder.path());
  auto error = runner.run(parsed.steps);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->describe(), "line 2: nothing takes text input");
  EXPECT_TRUE(runner.shots().empty());

  error = runner.run(parseHostScript("tap \"Deposit\"").steps);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->describe(), "line 1: no visible view named \"Deposit\"");

  error = runner.run(parseHostScript("back").steps);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->describe(), "line 1: nothing to go back from");
}

TEST_F(ScriptRunnerTest, BackPopsThenClosesWhatIsPresentedAndSwipeScrolls) {
  HeadlessHost host;
  auto screen = showSample(host);
  ScriptRunner runner(host, folder.path());
  auto run = [&](const char* text) {
    auto error = runner.run(parseHostScript(text).steps);
    EXPECT_FALSE(error) << text << ": " << error->describe();
  };

  run("swipe 187 600 187 200\nwait 1");
  EXPECT_GT(screen.quotes->tableView()->contentOffset().y, 0) << "the list scrolled";

  auto* navigation = screen.quotes->navigationController();
  ASSERT_NE(navigation, nullptr);
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  auto presented = std::make_shared<ui::ViewController>();
  screen.root->presentViewController(presented, false);
  host.settle();
  run("back\nwait 1");
  EXPECT_EQ(screen.root->presentedViewController(), nullptr) << "the presented screen closes first";
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
  run("back\nwait 1");
  EXPECT_EQ(navigation->topViewController(), screen.quotes);
}

// With no display nothing lays out between steps; a touch must still land on the layout that is
// due (here a button that grows in its screen's next layout), as on a device.
TEST_F(ScriptRunnerTest, ATouchLandsOnTheLayoutThatIsDueNotTheLastOneDrawn) {
  HeadlessHost host;
  auto screen = std::make_shared<ui::ViewController>();
  host.show(screen);
  auto button = std::make_shared<ui::Button>();
  int taps = 0;
  button->addTarget([&](ui::Control&, ui::ControlEvent) { ++taps; }, ui::ControlEventTouchUpInside);
  bool wide = false;
  screen->view()->addSubview(button);
  screen->view()->setLayoutSubviewsCallback([&](ui::View&) { button->setFrame({0, 0, wide ? 375.0 : 0.0, 812}); });
  screen->view()->layoutIfNeeded();
  wide = true;
  screen->view()->setNeedsLayout();
  ScriptRunner runner(host, folder.path());
  auto error = runner.run(parseHostScript("tap 187 400").steps);
  ASSERT_FALSE(error) << error->describe();
  EXPECT_EQ(taps, 1);
}

// A named touch waits a while for a view that comes late (a sheet opening on an answer) and
// still fails on one that never comes.
TEST_F(ScriptRunnerTest, ANamedTouchWaitsForAViewThatComesLate) {
  HeadlessHost host;
  auto screen = std::make_shared<ui::ViewController>();
  host.show(screen);
  auto button = std::make_shared<ui::Button>();
  button->setTitle("Later", ui::ControlStateNormal);
  button->setFrame({20, 20, 200, 44});
  int taps = 0;
  button->addTarget([&](ui::Control&, ui::ControlEvent) { ++taps; }, ui::ControlEventTouchUpInside);
  dispatch::main().after(2, [&] { screen->view()->addSubview(button); });
  ScriptRunner runner(host, folder.path());
  auto error = runner.run(parseHostScript("tap \"Later\"").steps);
  ASSERT_FALSE(error) << error->describe();
  EXPECT_EQ(taps, 1);
  error = runner.run(parseHostScript("tap \"Never\"").steps);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->describe(), "line 1: no visible view named \"Never\"");
}

// A picture shows the screen at rest: a move still on its way (a toast sliding in late) lands
// before the shot, while a spinner that turns without end does not hold it.
TEST_F(ScriptRunnerTest, AShotWaitsForMovesUnderWayButNotForEndlessOnes) {
  HeadlessHost host;
  auto screen = std::make_shared<ui::ViewController>();
  host.show(screen);
  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(ui::Color::rgb255(200, 0, 0));
  card->setFrame({0, 700, 100, 100});
  screen->view()->addSubview(card);
  auto spinner = std::make_shared<ui::View>();
  spinner->setFrame({300, 20, 40, 40});
  screen->view()->addSubview(spinner);
  ui::KeyframeAnimation turn;
  turn.property = ui::AnimatableProperty::RotationZ;
  turn.values = {ui::animationValue(0.0), ui::animationValue(6.283)};
  turn.duration = 1;
  turn.repeatCount = ui::kRepeatForever;
  ui::addAnimation(*spinner, "turn", turn);
  ui::animate(1.5, [&] { card->setFrame({0, 300, 100, 100}); });
  ASSERT_TRUE(ui::finiteAnimationsUnderWay());

  ScriptRunner runner(host, folder.path());
  const double before = foundation::Clock::current().now();
  auto error = runner.run(parseHostScript("shot moving.png").steps);
  ASSERT_FALSE(error) << error->describe();
  EXPECT_FALSE(ui::finiteAnimationsUnderWay());
  EXPECT_LT(foundation::Clock::current().now() - before, 2.5) << "the spinner held the shot";
  auto shot = ui::Image::fromFile((folder.path() / "moving.png").string());
  ASSERT_NE(shot, nullptr);
  const double scale = shot->pixelWidth() / 375.0;
  EXPECT_EQ(shot->pixel(int(50 * scale), int(350 * scale)) & 0xFFFFFF, 0xC80000u) << "the card has landed";
  EXPECT_NE(shot->pixel(int(50 * scale), int(750 * scale)) & 0xFFFFFF, 0xC80000u);
  ui::removeAnimation(*spinner, "turn");
}

}  // namespace
}  // namespace host
