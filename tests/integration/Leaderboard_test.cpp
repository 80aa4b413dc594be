// The leaderboard against the simulated back end: the rankings route (signed in or out, the
// master tab on a later turn), the rules of the selected tab from configuration types 100 and
// 101, and a rules tap while the configuration is unanswered.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextController.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "LEADERBOARD/VC/OVLeaderboardController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRankRouterHandler.h"
#include "support/RouteRecorder.h"

namespace leaderboard {

using resttest::ScreenFlowTest;

constexpr const char* kTexts = "/front/common/text";

class Leaderboard : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    OVFrontConfigManager::resetForTesting();
  }
  void TearDown() override {
    ScreenFlowTest::TearDown();
    OVFrontConfigManager::resetForTesting();
  }
  static void openRoute(const std::string& url) {
    OVRankRouterHandler().customePageOpenHandleWithURL(*foundation::URLComponents::fromString(url), OVRouterItem{});
  }
  static bool hudShows(const ui::View& view) {
    auto hud = ui::ProgressHUD::forView(view);
    return hud && !hud->isHidden();
  }
  // The leaderboard opened by its route, settled, with both rule texts composed.
  std::shared_ptr<OVLeaderboardController> opened(const std::string& url = "vuvuz://orv/app/master/ranking") {
    openRoute(url);
    auto board = waitForTop<OVLeaderboardController>();
    if (board) waitFor([&] { return board->geniusAttr && board->profitAttr; });
    return board;
  }
};

TEST_F(Leaderboard, TheRouteSelectsTheMasterTabOnlyForTypeMaster) {
  logIn();
  struct Case {
    const char* url;
    int64_t tab;
  } cases[] = {
      {"vuvuz://orv/app/master/ranking?type=master", 1},
      {"vuvuz://orv/app/master/ranking", 0},
      {"vuvuz://orv/app/master/ranking?type=MASTER", 0},
      {"vuvuz://orv/app/master/ranking?type=profit", 0},
  };
  for (const auto& c : cases) {
    openRoute(c.url);
    auto board = std::dynamic_pointer_cast<OVLeaderboardController>(navigation->topViewController());
    ASSERT_TRUE(board) << c.url << ": pushed at once";
    EXPECT_TRUE(board->hidesBottomBarWhenPushed());
    board->loadViewIfNeeded();
    EXPECT_EQ(board->categoryView->selectedIndex(), 0) << c.url << ": not yet, on this turn";
    ASSERT_TRUE(waitForTop<OVLeaderboardController>());
    foundation::RunLoop::main().runFor(0.1);
    EXPECT_EQ(board->categoryView->selectedIndex(), c.tab) << c.url;
    navigation->popToRootViewController(false);
    foundation::RunLoop::main().runPending();
  }
}

TEST_F(Leaderboard, SignedOutTheRouteOpensOnlyTheLogIn) {
  testsupport::RouteRecorder routes({"vuvuz://orv/app/login"});
  openRoute("vuvuz://orv/app/master/ranking?type=master");
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/login"});
  EXPECT_EQ(navigation->topViewController(), first) << "no leaderboard";
}

TEST_F(Leaderboard, TheRulesButtonShowsTheRulesOfTheSelectedTab) {
  logIn();
  auto board = opened();
  ASSERT_TRUE(board);
  struct Case {
    int64_t tab;
    const char* firstWords;
  } cases[] = {{1, "Master ranking"}, {0, "How the day is ranked"}};
  for (const auto& c : cases) {
    board->selectTab(c.tab);
    foundation::RunLoop::main().runPending();
    board->rulesButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    auto rules = waitForTop<OVApplicationAttributeTextController>();
    ASSERT_TRUE(rules) << c.tab;
    EXPECT_EQ(rules->titleText, OVLocalizedString("Genius_Rules")) << "both rankings share the title";
    EXPECT_EQ(rules->attr.string().rfind(c.firstWords, 0), 0u) << rules->attr.string();
    if (c.tab == 0) {
      EXPECT_TRUE(rules->attr.hasAttachments()) << "the reward table as a picture";
    }
    shot(c.tab == 0 ? "leaderboard-profit-rules" : "leaderboard-master-rules");
    navigation->popViewController(false);
    foundation::RunLoop::main().runPending();
  }
}

TEST_F(Leaderboard, ARulesTapBeforeTheAnswerWaitsUnderTheLoadingHud) {
  logIn();
  control().fault({{"path", kTexts}, {"hold", true}});
  openRoute("vuvuz://orv/app/master/ranking");
  auto board = waitForTop<OVLeaderboardController>();
  ASSERT_TRUE(board);
  EXPECT_FALSE(board->profitAttr);
  board->rulesButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(hudShows(*board->view()));
  EXPECT_EQ(navigation->topViewController(), board);
  control().clearFaults();
  releaseWhenHeld(kTexts);
  auto rules = waitForTop<OVApplicationAttributeTextController>();
  ASSERT_TRUE(rules) << "the page follows the answer";
  EXPECT_FALSE(hudShows(*board->view()));
  EXPECT_TRUE(rules->attr.hasAttachments());
}

}  // namespace leaderboard
