#include "COMMON/ROOT/OVApplicationRootViewController.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "COMMON/ROOT/OVAppTabRouterHandler.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "IDEALS/VC/OVIdealsViewController.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/URLPatternRegistry.h"
#include "MARKETS/VC/OVMarketsController.h"
#include "TRADE/VC/OVTradeController.h"
#include "TRADE/VC/OVTradeUnloginController.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/OVApplicationMineUnloginController.h"
#include "USER/VC/OVCustomerViewController.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// An account the Trade tab counts as usable: it has an id and is not under review.
OVTradeAccountModel usableAccount() {
  OVTradeAccountModel account;
  account.accountId = "D10001";
  account.accountType = "DEMO";
  return account;
}

class RootTabBar : public testsupport::ControllerTest {
 protected:
  RootTabBar() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVCustomerManager::sharedManager().reloadForTesting();
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(std::nullopt);
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterRegisterClasses();
    OVRouter::doRegisterAllDefaultConfigRouters();
  }
  ~RootTabBar() override {
    OVCustomerManager::sharedManager().logout();
    settle();
    OVCustomerManager::sharedManager().reloadForTesting();
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(std::nullopt);
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }

  std::shared_ptr<OVApplicationRootViewController> showRoot() {
    auto root = OVApplicationRootViewController::create();
    show(root);
    return root;
  }
  static ui::NavigationController& tab(OVApplicationRootViewController& root, size_t index) {
    return dynamic_cast<ui::NavigationController&>(*root.viewControllers().at(index));
  }
  template <class T>
  static bool firstIs(ui::NavigationController& navigation) {
    return dynamic_cast<T*>(navigation.viewControllers().front().get()) != nullptr;
  }
  // The sign-in's own account refreshes are dropped, so the accounts stay what a test sets.
  void logIn() {
    OVCustomerManager::sharedManager().onUpdateToken(boost::json::value("token-1"));
    OVTradeAccountManager::shardManager().reset();
    settle();
  }

  testsupport::TemporaryDataRoot dataRoot;
};

TEST_F(RootTabBar, FreshRootHasFiveTabsInOrderWithHomeSelected) {
  auto root = showRoot();
  ASSERT_EQ(root->viewControllers().size(), 5u);
  const int64_t tags[] = {103, 100, 101, 104, 102};
  const char* titles[] = {" Home ", " Markets ", " Trade ", " Community ", " Me "};
  for (size_t i = 0; i < 5; ++i) {
    auto& navigation = tab(*root, i);
    EXPECT_NE(dynamic_cast<OVApplicationNavigationController*>(&navigation), nullptr);
    EXPECT_EQ(navigation.tabBarItem()->tag(), tags[i]);
    EXPECT_EQ(navigation.tabBarItem()->title(), titles[i]);
    EXPECT_NE(navigation.tabBarItem()->image(), nullptr) << "tab " << i << " has its icon";
    EXPECT_NE(navigation.tabBarItem()->selectedImage(), nullptr) << "tab " << i << " has its selected icon";
  }
  EXPECT_EQ(root->selectedIndex(), 0u);
  EXPECT_TRUE(firstIs<OVTradeUnloginController>(tab(*root, 2)));
  EXPECT_TRUE(firstIs<OVApplicationMineUnloginController>(tab(*root, 4)));
  EXPECT_FALSE(root->p_tabBarItemWithTag(102)->showsBadgeDot());
  EXPECT_EQ(root->p_tabBarItemWithTag(99), nullptr);
  root->selectWithTabItemTag(99);
  EXPECT_EQ(root->selectedIndex(), 0u) << "an unknown tag selects nothing";
  EXPECT_EQ(root->tabBar()->backgroundColor(), ui::Color::whiteColor());
}

TEST_F(RootTabBar, AScreenInTheRootSelectsTabsByTagAndOthersChangeNothing) {
  auto root = showRoot();
  auto screen = std::make_shared<OVApplicationBaseViewController>();
  tab(*root, 0).pushViewController(screen, false);
  settle();
  screen->selectRootTabBarWithItemTag(101);
  EXPECT_EQ(root->selectedIndex(), 2u) << "Trade";
  screen->selectRootTabBarWithItemTag(999);
  EXPECT_EQ(root->selectedIndex(), 2u) << "no tab carries the tag";

  auto outside = std::make_shared<OVApplicationBaseViewController>();
  auto otherTabs = std::make_shared<ui::TabBarController>();
  otherTabs->setViewControllers({std::make_shared<ui::NavigationController>(outside)});
  outside->selectRootTabBarWithItemTag(100);
  EXPECT_EQ(root->selectedIndex(), 2u) << "a screen outside the root";
}

TEST_F(RootTabBar, LogInWhileAScreenIsPushedOnMeReplacesOnlyTheFirstScreen) {
  auto root = showRoot();
  root->selectWithTabItemTag(102);
  auto pushed = std::make_shared<ui::ViewController>();
  tab(*root, 4).pushViewController(pushed, false);
  settle();
  logIn();
  auto& me = tab(*root, 4);
  ASSERT_EQ(me.viewControllers().size(), 2u);
  EXPECT_TRUE(firstIs<OVCustomerViewController>(me));
  EXPECT_EQ(me.topViewController(), pushed);
  EXPECT_TRUE(firstIs<OVTradeUnloginController>(tab(*root, 2))) << "no usable account yet";

  ui::ViewController* before = tab(*root, 2).viewControllers().front().get();
  root->onMTAccountManagerOpenAccountStatusChanged();
  settle();
  EXPECT_EQ(tab(*root, 2).viewControllers().front().get(), before) << "a variant that is right stays";
  OVTradeAccountManager::shardManager().setCurrentAccountStandIn(usableAccount());
  root->onMTAccountManagerOpenAccountStatusChanged();
  settle();
  EXPECT_TRUE(firstIs<OVTradeController>(tab(*root, 2)));
}

TEST_F(RootTabBar, DotFollowsTheCountersAlsoOnANewRoot) {
  auto root = showRoot();
  auto& session = OVCustomerManager::sharedManager();
  session.updateUnReadMessageCount(1);
  settle();
  EXPECT_TRUE(root->p_tabBarItemWithTag(102)->showsBadgeDot());
  EXPECT_TRUE(OVApplicationRootViewController::create()->p_tabBarItemWithTag(102)->showsBadgeDot())
      << "a new root shows the dot at once";
  session.updateUnReadMessageCount(0);
  settle();
  EXPECT_FALSE(root->p_tabBarItemWithTag(102)->showsBadgeDot());
}

TEST_F(RootTabBar, MainRouteSelectsTabsAndSubPages) {
  struct Case {
    const char* route;
    size_t index;
  };
  const Case cases[] = {
      {"vuvuz://orv/app/main", 1},
      {"vuvuz://orv/app/main?tab=unknown", 1},
      {"vuvuz://orv/app/main?tab=home", 0},
      {"vuvuz://orv/app/main?tab=trade", 2},
      {"vuvuz://orv/app/main?tab=mine", 4},
      {"vuvuz://orv/app/main?tab=community", 3},
      {"vuvuz://orv/app/main?tab=quotation", 1},
  };
  auto root = showRoot();
  for (const auto& c : cases) {
    EXPECT_TRUE(OVRouter::openURLString(c.route));
    settle();
    EXPECT_EQ(root->selectedIndex(), c.index) << c.route;
  }

  // The Community pages by "type"; a type outside the list keeps the page shown.
  for (const auto& [type, page] : std::vector<std::pair<std::string, std::size_t>>{
           {"calendar", 2}, {"news", 4}, {"podcasts", 4}, {"master", 0}}) {
    ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/main?tab=community&type=" + type));
    settle();
    EXPECT_EQ(dynamic_cast<OVIdealsViewController&>(*tab(*root, 3).topViewController()).selectedTab(), page) << type;
  }
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/main?tab=quotation&type=share"));
  settle();
  // The shares page shows, or waits for the catalogue that brings it.
  const auto& markets = dynamic_cast<OVMarketsController&>(*tab(*root, 1).topViewController());
  EXPECT_TRUE(markets.shouldSelectShare || markets.selectIndex >= 2);
}

TEST_F(RootTabBar, MainRouteFromAPresentedScreenDismissesItAndSelectsTheTradeSubPage) {
  logIn();
  OVTradeAccountManager::shardManager().setCurrentAccountStandIn(usableAccount());
  auto root = showRoot();
  auto presented = std::make_shared<ui::ViewController>();
  tab(*root, 0).topViewController()->presentViewController(presented, false);
  settle();
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/main?tab=trade&type=hold"));
  settle();
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(root->selectedIndex(), 2u);
  auto& trade = dynamic_cast<OVTradeController&>(*tab(*root, 2).topViewController());
  EXPECT_EQ(trade.selectedIndex(), 0);

  // Trade already selected: the route pops the Trade stack to its root first.
  tab(*root, 2).pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/main?tab=trade&type=history"));
  settle();
  advance(1);
  EXPECT_EQ(tab(*root, 2).viewControllers().size(), 1u);
  EXPECT_EQ(trade.selectedIndex(), 2);
}

// The routes behind the account-state gates wait for the broker first, and the deposit-arrived
// and fired price-alert popups show only for a notification's link; their own tests cover them.
TEST_F(RootTabBar, RouteTableOpensEveryPageOfTheVocabulary) {
  auto root = showRoot();
  logIn();
  const char* paths[] = {"/app/browser?url=x",  "/app/service",
                         "/app/login",          "/app/login/register",
                         "/app/setting",        "/app/feedback",
                         "/app/setpwd",         "/app/aboutus",
                         "/app/language",       "/app/master/ranking",
                         "/app/living?recordId=7", "/app/invite/home",
                         "/quotation/detail?symbolCode=EURUSD",
                         "/quotation/add",      "/account/history",
                         "/account/card",       "/account/redpackage",
                         "/message/center",     "/message/notice",
                         "/message/list",       "/userinfo/home",
                         "/quotation/indicator/setting"};
  for (const char* path : paths) {
    ui::ViewControllerPtr before = OVRouter::currentViewController();
    EXPECT_TRUE(OVRouter::openURLString(std::string("vuvuz://orv") + path)) << path;
    settle();
    advance(1);
    EXPECT_NE(OVRouter::currentViewController(), before) << path << " shows a page";
  }
}

TEST_F(RootTabBar, LoginGuardOpensTheLogInPageInstead) {
  auto root = showRoot();
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/userinfo/home"));
  settle();
  auto& home = tab(*root, 0);
  ASSERT_EQ(home.viewControllers().size(), 2u) << "only the log-in page is pushed, not the guarded one";
  EXPECT_NE(std::dynamic_pointer_cast<OVApplicationLogInController>(home.topViewController()), nullptr);
}

}  // namespace
