// The logged-in Trade tab in the root tab bar: page selection by route, the header's bottom cover,
// the open-live strip; and the open-positions page on its own: placeholders by account state, the
// one-row redraw of a tick, the empty list and the row actions. The manager's callbacks are queued
// main-queue tasks that each test drains; requests go to a closed local port.
#include "TRADE/VC/OVTradeController.h"

#include "ACCOUNT/VC/OVApplicationAccountListController.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "Foundation/URLPatternRegistry.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "TRADE/VC/OVTradePendingController.h"
#include "TRADE/VC/OVTradePositionController.h"
#include "TRADE/VW/OVTradeCapitalCard.h"
#include "TRADE/VW/OVTradePositionCloseView.h"
#include "TRADE/VW/OVTradePositionListCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/ControllerTesting.h"
#include "support/ListedPopups.h"
#include "support/TemporaryDataRoot.h"
#include "support/TradeAccounts.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testsupport::account;

OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }

std::shared_ptr<OVTradePositionModel> position(int64_t orderId, const char* symbol, const char* profit = "1") {
  auto p = std::make_shared<OVTradePositionModel>();
  p->orderId = orderId;
  p->symbol = symbol;
  p->volume = "0.10";
  p->direction = "BUY";
  p->profit = profit;
  p->tradeOpen = true;
  return p;
}

class TradeTabTest : public testsupport::ControllerTest {
 protected:
  TradeTabTest() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVCustomerManager::sharedManager().reloadForTesting();
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterRegisterClasses();
    OVRouter::doRegisterAllDefaultConfigRouters();
    OVCustomerManager::sharedManager().onUpdateToken(boost::json::value("token-1"));
    m().reset();
    settle();
    testsupport::clearListedPopups();
  }
  ~TradeTabTest() override {
    OVCustomerManager::sharedManager().logout();
    settle();
    m().setCurrentAccountStandIn(std::nullopt);
    m().setPositionArray({});
    m().capitalModel.reset();
    OVCustomerManager::sharedManager().reloadForTesting();
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    testsupport::clearListedPopups();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }

  // The root tab bar on the Trade tab, for a user with `accounts`.
  std::shared_ptr<OVApplicationRootViewController> showTradeTab(std::vector<OVTradeAccountModel> accounts) {
    m().accountList = std::move(accounts);
    auto root = OVApplicationRootViewController::create();
    show(root);
    root->selectWithTabItemTag(101);
    settle();
    return root;
  }
  static ui::NavigationController& tradeStack(OVApplicationRootViewController& root) {
    return dynamic_cast<ui::NavigationController&>(*root.viewControllers().at(2));
  }
  static OVTradeController& trade(OVApplicationRootViewController& root) {
    return dynamic_cast<OVTradeController&>(*tradeStack(root).viewControllers().front());
  }

  // The positions page alone in a navigation stack, shown.
  std::shared_ptr<OVTradePositionController> showPositions(std::vector<OVTradeAccountModel> accounts) {
    m().accountList = std::move(accounts);
    auto page = std::make_shared<OVTradePositionController>();
    navigation = std::make_shared<ui::NavigationController>(page);
    show(navigation);
    page->listDidAppear();
    // The fetch to the closed port answers with the manager's list; let it land first.
    foundation::RunLoop::main().runUntil([] { return !m().positionTask(); }, 10);
    settle();
    return page;
  }
  void tellPositions(OVTradePositionList list) {
    m().setPositionArray(list);
    m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerPositionListChanged,
                    std::optional<OVTradePositionList>(list));
    settle();
  }
  static std::shared_ptr<PageLoadView> cover(OVTradePositionController& page) {
    auto c = ov_existingPageLoadView(*page.view());
    return c && !c->isHidden() ? c : nullptr;
  }

  testsupport::TemporaryDataRoot dataRoot;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(TradeTabTest, MainRouteSelectsThePageOfItsType) {
  auto root = showTradeTab({account("L1", "LIVE")});
  OVTradeController& screen = trade(*root);
  ASSERT_NE(dynamic_cast<OVTradePendingController*>(screen.chidleArray[1].get()), nullptr);
  ASSERT_EQ(screen.selectedIndex(), 0);

  tradeStack(*root).pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/main?tab=trade&type=pending"));
  settle();
  advance(1);
  EXPECT_EQ(tradeStack(*root).viewControllers().size(), 1u);
  EXPECT_EQ(screen.selectedIndex(), 1);
  EXPECT_EQ(screen.categoryView->selectedIndex(), 1);

  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/main?tab=trade&type=history"));
  settle();
  EXPECT_EQ(screen.selectedIndex(), 2);

  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/main?tab=trade&type=foo"));
  settle();
  EXPECT_EQ(screen.selectedIndex(), 2) << "an unknown type leaves the page";
}

TEST_F(TradeTabTest, BottomCoverShowsOnePointPastTheThreshold) {
  auto root = showTradeTab({account("L1", "LIVE")});
  OVTradeController& screen = trade(*root);
  const double threshold = OVTradeCapitalCard::cardHeight() - 44 - 20;  // safe top of 20 is 44 here
  auto& main = *screen.pager->mainTableView();
  struct Case {
    double y;
    bool shown;
  };
  for (const Case c : {Case{0, false}, Case{threshold, false}, Case{threshold + 1, true}, Case{threshold, false}}) {
    main.setContentOffset({0, c.y});
    screen.pagerViewMainTableViewDidScroll(*screen.pager, main);
    EXPECT_EQ(!screen.capitalCard->bottomCoverView->isHidden(), c.shown) << c.y;
  }
}

TEST_F(TradeTabTest, OpenLiveStripHidesOnceTheStatusCallbackRuns) {
  auto root = showTradeTab({account("D1", "DEMO")});
  OVTradeController& screen = trade(*root);
  EXPECT_FALSE(screen.openLiveButton->isHidden());
  EXPECT_EQ(screen.openLiveButton->frame().size, (ui::Size{375, 36}));

  m().accountList = {account("D1", "DEMO"), account("L1", "LIVE")};
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
  EXPECT_FALSE(screen.openLiveButton->isHidden()) << "queued, not yet run";
  settle();
  EXPECT_TRUE(screen.openLiveButton->isHidden());

  m().accountList = {account("D1", "DEMO")};
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
  settle();
  EXPECT_FALSE(screen.openLiveButton->isHidden());
}

TEST_F(TradeTabTest, APageFetchesPositionsOnlyOnceShown) {
  m().accountList = {account("L1", "LIVE")};
  auto page = std::make_shared<OVTradePositionController>();
  page->loadViewIfNeeded();
  EXPECT_FALSE(m().positionTask());
  page->listDidAppear();
  EXPECT_TRUE(m().positionTask());
}

TEST_F(TradeTabTest, PlaceholdersFollowTheAccountState) {
  auto page = showPositions({account("L1", "LIVE")});
  tellPositions({position(1, "EURUSD"), position(2, "XAUUSD")});
  ASSERT_EQ(page->dataSourceArray.size(), 2u);
  EXPECT_FALSE(cover(*page));

  // The demo became current and has expired: the placeholder lies over the old rows.
  m().accountList = {[] {
    auto a = account("D1", "DEMO");
    a.expired = true;
    return a;
  }()};
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
  settle();
  ASSERT_TRUE(cover(*page));
  EXPECT_EQ(cover(*page)->textLable()->attributedText()->string(), OVLocalizedString("Demo_Account_Trade_Tip"));
  EXPECT_EQ(page->dataSourceArray.size(), 2u);

  // No usable account: the rows go, and the button leads to the account chooser.
  ov_startPullDown(*page->tableView());
  m().accountList = {};
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
  settle();
  ASSERT_TRUE(cover(*page));
  EXPECT_EQ(cover(*page)->textLable()->attributedText()->string(), OVLocalizedString("Empty_Tip_NoAccount"));
  EXPECT_EQ(cover(*page)->retryButton()->currentTitle(), OVLocalizedString("Empty_Btn_OpenAccount"));
  EXPECT_TRUE(page->dataSourceArray.empty());
  EXPECT_FALSE(refreshHeadView(*page->tableView())->isRefreshing()) << "no spinner left running";
  cover(*page)->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  advance(1);
  EXPECT_TRUE(std::dynamic_pointer_cast<OVApplicationAccountListController>(navigation->topViewController()));

  // Signing out empties the page and removes the placeholder.
  OVCustomerManager::sharedManager().logout();
  settle();
  EXPECT_FALSE(cover(*page));
  EXPECT_FALSE(page->accountModel);
}

TEST_F(TradeTabTest, ATickRedrawsOnlyTheVisibleRowOfItsPosition) {
  auto page = showPositions({account("L1", "LIVE")});
  OVTradePositionList list;
  for (int64_t i = 0; i < 20; ++i) list.push_back(position(i + 1, "EURUSD"));
  tellPositions(list);
  page->view()->layoutIfNeeded();
  const auto first = ui::IndexPath::forRow(0, 0);
  const auto last = ui::IndexPath::forRow(19, 0);
  auto firstRow = std::dynamic_pointer_cast<OVTradePositionListCell>(page->tableView()->cellForRowAtIndexPath(first));
  ASSERT_TRUE(firstRow);
  ASSERT_FALSE(page->tableView()->cellForRowAtIndexPath(last)) << "row 19 is off screen";

  list[0]->profit = "42";
  list[19]->profit = "-42";
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerPositionChanged, list[0]);
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerPositionChanged, list[19]);
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerPositionChanged, position(99, "EURUSD"));
  settle();
  EXPECT_EQ(firstRow->profitLabel->text(), "+$42.00");
  EXPECT_EQ(page->tableView()->cellForRowAtIndexPath(first), firstRow) << "redrawn in place, no reload";
  for (const auto& cell : page->tableView()->visibleCells())
    EXPECT_NE(std::dynamic_pointer_cast<OVTradePositionListCell>(cell)->profitLabel->text(), "-$42.00");
}

TEST_F(TradeTabTest, TheEmptyListSendsTheUserToMarkets) {
  auto root = showTradeTab({account("L1", "LIVE")});
  auto& page = dynamic_cast<OVTradePositionController&>(*trade(*root).chidleArray[0]);
  tellPositions({position(1, "EURUSD")});
  EXPECT_FALSE(cover(page));
  tellPositions({});
  ASSERT_TRUE(cover(page));
  EXPECT_EQ(cover(page)->config()->imageName, "zud_load_trade_nodata");
  EXPECT_EQ(cover(page)->retryButton()->currentTitle(), OVLocalizedString("Empty_Btn_OpenPosition"));
  cover(page)->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  EXPECT_EQ(root->selectedViewController()->tabBarItem()->tag(), 100);

  tellPositions({position(2, "EURUSD")});
  EXPECT_FALSE(cover(page)) << "a new position removes the placeholder";
}

TEST_F(TradeTabTest, ClosingAndStopsWaitForAnOpenMarket) {
  auto page = showPositions({account("L1", "LIVE")});
  auto closed = position(1, "EURUSD");
  closed->tradeOpen = false;  // next open time 0: nothing at all
  auto open = position(2, "EURUSD");
  tellPositions({closed, open});
  page->p_closePosition(closed);
  page->p_editStops(closed);
  settle();
  EXPECT_TRUE(testsupport::listedPopups<OVTradePositionCloseView>().empty());
  EXPECT_EQ(page->presentedViewController(), nullptr);

  page->p_closePosition(open);  // one-tap close is off until the switches load
  const auto sheets = testsupport::listedPopups<OVTradePositionCloseView>();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]->positionModel, open);
  EXPECT_TRUE(sheets[0]->showQuickClose);
}

}  // namespace
