// The logged-in Trade tab against the simulated broker seeded with the demo trades: the capital
// card and the position rows from the account, capital and position services, both following each
// quote; a one-tap close and the card after it; the placeholders and the margin warning. With
// VUVUZ_RENDER_DIR set, each state is also written there as a PNG of the phone window.
#include "CATEGORY/NSString+Money.h"
#include "SignedInWindowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"
#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "TRADE/VC/OVTradeClosePositionDetailController.h"
#include "TRADE/VC/OVTradeController.h"
#include "TRADE/VC/OVTradeHistoryController.h"
#include "TRADE/VC/OVTradePositionController.h"
#include "TRADE/VW/OVTradeCapitalCard.h"
#include "TRADE/VW/OVTradePositionListCell.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "support/MarketQuote.h"
#include "support/RenderPath.h"

#include <filesystem>

namespace {

class TradeTabSim : public resttest::SignedInWindowTest {
 protected:
  std::vector<std::string> simArguments() const override { return {"--tick-ms", "0", "--demo-trades"}; }

  void signIn(const std::string& mobile, bool hasAccounts = true) { SignedInWindowTest::signIn(mobile, hasAccounts); }
  // The root tab bar on the Trade tab.
  OVTradeController& showTradeTab() {
    root = OVApplicationRootViewController::create();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    root->selectWithTabItemTag(101);
    foundation::RunLoop::main().runPending();
    auto& stack = dynamic_cast<ui::NavigationController&>(*root->selectedViewController());
    return dynamic_cast<OVTradeController&>(*stack.viewControllers().front());
  }
  static OVTradePositionController& positions(OVTradeController& screen) {
    return dynamic_cast<OVTradePositionController&>(*screen.chidleArray[0]);
  }
  void shot(const std::string& name) {
    foundation::RunLoop::main().runPending();
    window->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window, renderPath(name), 2)) << name;
  }
  static std::shared_ptr<PageLoadView> cover(ui::ViewController& page) {
    auto c = ov_existingPageLoadView(*page.view());
    return c && !c->isHidden() ? c : nullptr;
  }
  // A quote as the market feed hands it to the manager.
  static void quote(const std::string& symbol, const std::string& ask, const std::string& bid) {
    m().socket_onReceivedLatestQuotation(testsupport::marketQuote(symbol, ask, bid));
    foundation::RunLoop::main().runPending();
  }
  std::shared_ptr<OVTradePositionListCell> rowOf(OVTradePositionController& page, const std::string& symbol) {
    window->layoutIfNeeded();
    for (const auto& cell : page.tableView()->visibleCells())
      if (auto row = std::dynamic_pointer_cast<OVTradePositionListCell>(cell);
          row && row->positionModel() && row->positionModel()->symbol == symbol)
        return row;
    return nullptr;
  }

  std::shared_ptr<OVApplicationRootViewController> root;
};

TEST_F(TradeTabSim, CardAndRowsFollowEachQuoteAndAOneTapCloseTakesTheWholeVolume) {
  signIn("81-13800000001");
  OVTradeController& screen = showTradeTab();
  OVTradePositionController& page = positions(screen);
  ASSERT_TRUE(waitFor([&] { return page.dataSourceArray.size() == 2 && m().capitalModel; }));
  ASSERT_TRUE(waitFor([&] { return screen.capitalCard->equityLabel->text() != "-- --"; }));
  // The sign-in's and the page's fetches may both answer; the rows settle after the last.
  ASSERT_TRUE(waitFor([] { return !m().positionTask() && !m().capitalTask(); }));
  window->layoutIfNeeded();
  EXPECT_EQ(lastRequest("/trade/query/holdPositionRealtime/list").at("params").at("accountId"), "L10001");
  // The button follows the opening-status announcement, which comes with the combined refresh the
  // tab starts when it appears; that may answer after the lists.
  EXPECT_TRUE(waitFor([&] { return screen.openLiveButton->isHidden(); })) << "the demo user has a live account";
  shot("trade-tab-live.png");

  auto eurusd = rowOf(page, "EURUSD");
  ASSERT_TRUE(eurusd);
  const std::string equity = screen.capitalCard->equityLabel->text();
  const std::string level = screen.capitalCard->marginLevelView->valueLabel()->text();
  const std::string profit = eurusd->profitLabel->text();
  quote("EURUSD", "1.20020", "1.20000");  // far above the open price of the buy
  EXPECT_NE(screen.capitalCard->equityLabel->text(), equity);
  EXPECT_NE(screen.capitalCard->freeMarginView->valueLabel()->text(), "-- --");
  EXPECT_NE(screen.capitalCard->marginLevelView->valueLabel()->text(), level);
  EXPECT_NE(eurusd->profitLabel->text(), profit);
  EXPECT_EQ(eurusd->profitLabel->text(), ov_profitText(eurusd->positionModel()->profit.text()));

  // One-tap close, the demo user's switch, once the switches have loaded.
  OVSwitchManager::resetForTesting();
  OVSwitchManager::sharedManager();
  ASSERT_TRUE(waitFor([] { return OVApplicationConfigSetting::enableQuickClose(); }));
  const std::string margin = screen.capitalCard->marginView->valueLabel()->text();
  eurusd->closeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return page.dataSourceArray.size() == 1; }));
  const auto sent = lastRequest("/trade/order/close").at("params").as_object();
  EXPECT_EQ(sent.at("volume"), "0.50");
  EXPECT_EQ(sent.at("accountId"), "L10001");
  ASSERT_TRUE(waitFor([&] { return screen.capitalCard->marginView->valueLabel()->text() != margin; }))
      << "the card follows the close";
  shot("trade-tab-after-close.png");
}

TEST_F(TradeTabSim, ADemoUserSeesTheBadgeAndTheirDemoPositions) {
  signIn("81-13800000005");
  const OVResponse opened = answer([&](OVCompletionClosure d) {
    return OVTradeNetwork::openOrderWithSymbolCode(std::string("XAUUSD"), 1, std::string("0.10"), std::string(""),
                                                   std::string(""), std::string(""), std::nullopt, std::nullopt, d);
  });
  ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage;
  OVTradeController& screen = showTradeTab();
  ASSERT_TRUE(waitFor([&] { return positions(screen).dataSourceArray.size() == 1; }));
  ASSERT_TRUE(waitFor([&] { return screen.capitalCard->equityLabel->text() != "-- --"; }));
  EXPECT_FALSE(screen.capitalCard->demoMarkLabel->isHidden());
  EXPECT_FALSE(screen.openLiveButton->isHidden());
  shot("trade-tab-demo.png");

  // The margin warning, as a sharp fall of the margin level shows it. A capital refresh that
  // answered from here on would put the real level back, so none answers until the end.
  ASSERT_TRUE(waitFor([] { return !m().positionTask() && !m().capitalTask(); }));
  control().fault({{"path", "/trade/account/capital"}, {"hold", true}});
  m().capitalModel->marginLevel = "80.5";
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerCapitalChanged, m().capitalModel);
  foundation::RunLoop::main().runPending();
  screen.capitalCard->marginLevelView->titleImageBlock();
  const auto sheets = testsupport::listedPopups<OVApplicationCommonTextSheetView>();
  ASSERT_FALSE(sheets.empty());
  EXPECT_EQ(sheets.back()->title, OVLocalizedString("Trade_Total_Margin_NotEnough"));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.6);  // the sheet slides in
  shot("trade-tab-margin-warning.png");
}

TEST_F(TradeTabSim, AnExpiredDemoGetsItsPlaceholderAndNoAccountGetsTheOther) {
  signIn("81-13800000006");
  OVTradeController& screen = showTradeTab();
  ASSERT_TRUE(waitFor([&] { return cover(positions(screen)) != nullptr; }));
  EXPECT_EQ(cover(positions(screen))->textLable()->attributedText()->string(),
            OVLocalizedString("Demo_Account_Trade_Tip"));
  EXPECT_EQ(screen.capitalCard->equityLabel->text(), "-- --");
  shot("trade-tab-demo-expired.png");

  // Without any account the root shows the logged-out tab; the page on its own shows its placeholder.
  OVCustomerManager::sharedManager().logout();
  m().reset();
  signIn("81-13800000004", false);
  auto page = std::make_shared<OVTradePositionController>();
  auto stack = std::make_shared<ui::NavigationController>(page);
  window->setRootViewController(stack);
  window->makeKeyAndVisible();
  foundation::RunLoop::main().runPending();
  ASSERT_TRUE(cover(*page));
  EXPECT_EQ(cover(*page)->textLable()->attributedText()->string(), OVLocalizedString("Empty_Tip_NoAccount"));
  shot("trade-page-no-account.png");
}

TEST_F(TradeTabSim, TheHistoryPagesThroughTheDemoDealsAndOpensTheStopOut) {
  signIn("81-13800000001");
  OVTradeController& screen = showTradeTab();
  auto& history = dynamic_cast<OVTradeHistoryController&>(*screen.chidleArray[2]);
  history.view();
  ASSERT_TRUE(waitFor([&] { return history.dataSourceArray.size() == 20; }));
  history.p_loadMore();
  ASSERT_TRUE(waitFor([&] { return history.dataSourceArray.size() == 27; })) << "the second page follows the first";
  EXPECT_EQ(lastRequest("/trade/query/closePosition/list").at("params").at("page"), "2");
  auto stopOut = history.closedDealAt(3);
  ASSERT_TRUE(stopOut);
  EXPECT_EQ(stopOut->volume, "1.00");
  // The row's detail, as a tap on it opens it.
  auto detail = OVTradeClosePositionDetailController::initWithClosePositionModel(stopOut);
  dynamic_cast<ui::NavigationController&>(*root->selectedViewController()).pushViewController(detail, false);
  ASSERT_TRUE(waitFor([&] { return detail->positionModel != nullptr; }));
  EXPECT_EQ(detail->positionModel->closeType, "STOP_OUT");
  EXPECT_EQ(detail->positionModel->dealId, stopOut->dealId);
}

}  // namespace
