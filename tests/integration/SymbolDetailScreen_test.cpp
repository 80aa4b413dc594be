// The symbol detail screen against the simulated back end: opened by its link and from code, the
// chart page's loads in order, the header with and without the closed-market line, the panels
// above the trading bar as positions come and fold, the watch star, the reload after an order and
// a switch of symbol. The screens are rendered to PNG ($VUVUZ_RENDER_DIR).
#include "CATEGORY/NSDate+Display.h"
#include "SymbolDetailFixture.h"

#include "CATEGORY/NSString+TimeSpan.h"
#include "HOME/VC/OVHomeAnalyzeController.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailController.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "MARKETS/VW/OVMarketsDetailDataView.h"
#include "MARKETS/VW/OVMarketsDetailOperationView.h"
#include "MARKETS/VW/OVMarketsDetailPositionView.h"
#include "MARKETS/VW/OVMarketsDetailVipView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using resttest::SymbolDetailScreen;


TEST_F(SymbolDetailScreen, TheLinkAndTheCallOpenTheSameScreenWhichLoadsThroughItsChartPageInOrder) {
  control().clearRequests();
  // The payload is held: the page may not show it before it has come, whatever landed first.
  control().fault({{"path", "/market/symbol/newDetail"}, {"hold", true}});
  EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/quotation/detail?symbolCode=EURUSD"));
  auto byLink = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(nav_->topViewController());
  ASSERT_TRUE(byLink);
  const auto sent = [&](const char* path) { return !control().requests(path).empty(); };
  // Each load goes out once the screen opens; they are independent, so in no set order.
  for (const char* path : {"/market/symbol/price", "/market/timeSharingDiagram", "/market/symbol/newDetail",
                           "/trade/query/holdingAndPending"})
    EXPECT_TRUE(waitFor([&] { return sent(path); })) << path;
  ASSERT_TRUE(waitFor([&] { return byLink->chart && byLink->chart->holdingAndPendingModel != nullptr; }));
  EXPECT_FALSE(byLink->dataView) << "no payload yet, so no figures";
  control().clearFaults();
  releaseWhenHeld("/market/symbol/newDetail");
  byLink = loaded();
  ASSERT_TRUE(byLink);
  EXPECT_EQ(byLink->titleLabel->text(), "EURUSD");
  EXPECT_EQ(byLink->chart->symbolModel()->symbolCode, "EURUSD");
  EXPECT_TRUE(byLink->hidesBottomBarWhenPushed());
  EXPECT_FALSE(byLink->descpritionLabel->text().empty()) << "filled from the payload";
  EXPECT_EQ(byLink->titleArray, (std::vector<std::string>{"Chart", "Copy trading", "Analysis"}));
  EXPECT_EQ(byLink->analyze->symbolCode(), "EURUSD");
  EXPECT_TRUE(byLink->analyze->quotationFlag);

  nav_->popViewController(false);
  settle();
  OVMarketsUtil::pushNewQuotationDetailWithParams({{"symbolCode", "EURUSD"}});
  auto byCall = loaded();
  ASSERT_TRUE(byCall);
  EXPECT_NE(byCall, byLink);
  EXPECT_EQ(byCall->titleLabel->text(), byLink->titleLabel->text());
  EXPECT_EQ(byCall->header->frame().height(), byLink->header->frame().height());
}

TEST_F(SymbolDetailScreen, AClosedMarketRaisesTheHeaderByItsClosedLine) {
  auto open = openByLink("EURUSD");
  ASSERT_TRUE(open);
  const double openHeight = open->header->frame().height();
  EXPECT_EQ(openHeight, open->dataView->frame().height());
  shot(open, "symbol-detail-eurusd.png");

  auto closed = openByLink("JP225");
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->header->frame().height(), closed->dataView->frame().height() + 30);
  EXPECT_EQ(closed->dataView->frame().minY(), 30);
  const auto closedLine = [&] {
    std::shared_ptr<ui::Label> line;
    for (const auto& v : closed->header->subviews())
      if (auto l = std::dynamic_pointer_cast<ui::Label>(v)) line = l;
    return line ? line->text() : std::string("(no line)");
  };
  auto& info = *closed->chart->symbolDetailNewModel->symbolTradeInfoDTO;
  ASSERT_GT(info.nextOpenTime, 0);
  EXPECT_EQ(closedLine(), "Market closed, Next open: " + ov_dateTextFromMilliseconds(double(info.nextOpenTime), OVDateShown::dayAndTime));
  shot(closed, "symbol-detail-closed.png");

  // An unknown next opening is left out instead of showing 1970.
  info.nextOpenTime = 0;
  closed->dataView.reset();
  closed->handleHeader();
  EXPECT_EQ(closedLine(), "Market closed");
}

TEST_F(SymbolDetailScreen, ThePanelsStandAboveTheTradingBarAndFoldOut) {
  auto none = openByLink("EURUSD");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->positionView);
  EXPECT_EQ(none->vipView->frame().maxY(), barTop(*none) - 12);
  // The pages end above the banner: nothing of them lies under it.
  const auto pagesClearOf = [&](const ui::View& panel) {
    return none->pager->frame().maxY() <= panel.frame().minY() + 1e-9;
  };
  if (!none->vipView->isHidden()) {
    EXPECT_TRUE(pagesClearOf(*none->vipView));
  }

  ASSERT_TRUE(openPosition("0.10"));
  none->reload();
  ASSERT_TRUE(waitFor([&] { return bool(none->positionView); }));
  settle();
  const auto& block = none->positionView;
  EXPECT_EQ(none->vipView->frame().maxY(), barTop(*none) - 56);
  EXPECT_EQ(block->frame().minY(), barTop(*none) - 44);
  EXPECT_TRUE(none->coverView->isHidden());
  EXPECT_TRUE(pagesClearOf(*block));
  if (!none->vipView->isHidden()) {
    EXPECT_TRUE(pagesClearOf(*none->vipView));
  }

  block->block(true);
  EXPECT_FALSE(none->coverView->isHidden());
  // Unfolded, the positions dim the page and the spread banner with it.
  const auto& layers = none->view()->subviews();
  const auto layer = [&](const ui::View& v) {
    return std::find_if(layers.begin(), layers.end(), [&](const auto& s) { return s.get() == &v; }) - layers.begin();
  };
  EXPECT_LT(layer(*none->vipView), layer(*none->coverView));
  settle();
  EXPECT_EQ(none->vipView->frame().maxY(), barTop(*none) - 12 - block->frame().height());
  shot(none, "symbol-detail-positions-open.png");
  block->block(false);
  settle();
  EXPECT_EQ(none->vipView->frame().maxY(), barTop(*none) - 56);
  EXPECT_TRUE(none->coverView->isHidden());
}

TEST_F(SymbolDetailScreen, TheStarAsksForLogInThenFollowsTheWatchList) {
  auto& markets = OVMarketsManager::sharedInstance();
  markets.reset();
  ASSERT_TRUE(waitFor([&] { return markets.watchList().has_value() && !markets.categorySymbolList().empty(); }));
  auto screen = openByLink("XAUUSD");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->watchButton->isSelected(), markets.isWatchedWithSymbolCode("XAUUSD"));
  if (markets.isWatchedWithSymbolCode("XAUUSD")) {
    screen->p_onWatchAction(*screen->watchButton);
    ASSERT_TRUE(waitFor([&] { return !markets.isWatchedWithSymbolCode("XAUUSD"); }));
  }
  control().clearRequests();
  screen->p_onWatchAction(*screen->watchButton);
  EXPECT_TRUE(screen->watchButton->isSelected()) << "at once";
  // The removal's request may still reach the back end after the clear: look for the addition.
  EXPECT_TRUE(waitFor([&] {
    for (const auto& request : control().requests("/market/watchlist/update"))
      if (boost::json::serialize(request).find("XAUUSD") != std::string::npos) return true;
    return false;
  })) << "the watch list sent to the back end holds XAUUSD";

  OVCustomerManager::sharedManager().logout();
  settle();
  const bool before = screen->watchButton->isSelected();
  screen->p_onWatchAction(*screen->watchButton);
  settle();
  EXPECT_EQ(screen->watchButton->isSelected(), before);
  EXPECT_TRUE(std::dynamic_pointer_cast<OVApplicationLogInController>(nav_->topViewController()) ||
              nav_->presentedViewController())
      << "the log-in screen";
}

TEST_F(SymbolDetailScreen, AnOrderInTheSymbolReloadsAndASwitchFollowsTheNewSymbol) {
  auto screen = openByLink("EURUSD");
  ASSERT_TRUE(screen);
  struct Case {
    const char* code;
    size_t reloads;
  };
  for (const Case& c : {Case{"XAUUSD", 0}, Case{"EURUSD", 1}}) {
    const size_t before = control().requests("/trade/query/holdingAndPending").size();
    foundation::NotificationCenter::defaultCenter().post(kSubmitOrderSuccessNotification, {},
                                                         {{"symbolCode", c.code}});
    waitFor([] { return false; }, 0.5);
    EXPECT_EQ(control().requests("/trade/query/holdingAndPending").size() - before, c.reloads) << c.code;
  }

  OVMarketsSymbolModel gold;
  gold.symbolCode = "XAUUSD", gold.desc = "Gold";
  screen->reset(gold);
  EXPECT_EQ(screen->titleLabel->text(), "XAUUSD");
  EXPECT_EQ(screen->descpritionLabel->text(), "Gold");
  ASSERT_TRUE(waitFor([&] {
    return screen->chart->symbolDetailNewModel && screen->chart->symbolDetailNewModel->symbolCode == "XAUUSD";
  }));
  EXPECT_EQ(screen->chart->symbolModel()->symbolCode, "XAUUSD");
  EXPECT_EQ(screen->analyze->symbolCode(), "XAUUSD");
  EXPECT_EQ(screen->watchButton->isSelected(), OVMarketsManager::sharedInstance().isWatchedWithSymbolCode("XAUUSD"));
}

}  // namespace
