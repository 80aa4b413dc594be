// Copy trading against the simulated broker: the copy flow's gates and risk notice, the copy sheet
// (defaults, stops, cashback, checks, contract failures, rules), the copy order placed through the
// trading-account manager, and publishing an open position.
#include "QuickTicketFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextSheetView.h"
#include "COMMON/POPUP/OVPopup.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/OVMasterManager.h"
#include "FOLLOW/VW/OVMasterFollowView.h"
#include "Foundation/UserDefaults.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "MARKETS/VW/OVMarketsSubmitConfirmView.h"
#include "MARKETS/VW/OVMarketsVolumeCell.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "support/RenderPath.h"

namespace copytrading {


// bid 1.10000, ask 1.10020.
constexpr const char* kQuote = R"([{"symbolCode":"EURUSD","ask":"1.10020","bid":"1.10000","tradeOpen":true}])";

class CopyTrading : public resttest::QuickTicketTest {
 protected:
  void SetUp() override {
    QuickTicketTest::SetUp();
    standInSheetWords({{"Deal_Live_InsufficientAmount", "Not enough money"}, {"Bonus_CashBack", "Cashback"},
                       {"Btn_IKnow", "I know"}, {"Btn_No_Nore_Tip", "Don't show again"}, {"Btn_Cancel", "Cancel"},
                       {"Genius_Alert_Text1", "Publish this position?"},
                       {"Genius_Alert_Text2", "Copying carries risk."}, {"Genius_Publish", "Publish"},
                       {"Deal_ISClosed", "Market closed"}, {"Quotation_NextOpenTime", "Opens"}});
    window_ = std::make_shared<ui::Window>();
    window_->setRootViewController(nav_);
    window_->makeKeyAndVisible();
    nav_->pushViewController(screen_, false);
    waitFor([&] { return screen_->isViewLoaded(); });
    OVHomeQuickTranscationView::contractFailureCount() = 0;
    OVFrontConfigManager::resetForTesting();
    defaults().removeObjectForKey(kGeniusFollowAlertKey);
    signInWithLiveAndDemo();
  }
  void TearDown() override {
    for (const auto& p : testsupport::listedPopups<OVBasePopup>()) p->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);
    testsupport::clearListedPopups();
    m().reset();
    OVSwitchManager::resetForTesting();
    OVFrontConfigManager::resetForTesting();
    defaults().removeObjectForKey(kGeniusFollowAlertKey);
    window_.reset();
    OVHomeQuickTranscationView::contractFailureCount() = 0;
    QuickTicketTest::TearDown();
  }
  static foundation::UserDefaults& defaults() { return foundation::UserDefaults::standardUserDefaults(); }
  static void turn() { waitFor([] { return false; }, 0.3); }

  // A sheet on the screen, once its contract and quote came.
  std::shared_ptr<OVMasterFollowView> open(int64_t side = 0, std::optional<std::string> tp = std::nullopt,
                                           std::optional<std::string> sl = std::nullopt, bool wait = true) {
    auto symbol = std::make_shared<OVMarketsSymbolModel>();
    symbol->symbolCode = "EURUSD";
    auto sheet = OVMasterFollowView::viewWithSymbol(symbol, side, "0.02", tp, sl, "FO1001");
    sheet->setWeakSuperVC(screen_);
    sheet->ov_showSheetPopupOn(screen_);
    if (wait) {
      EXPECT_TRUE(waitFor([&] { return sheet->symbolInfo && !sheet->symbolModel->bid.empty() && sheet->popupController(); }));
      settle(*sheet);
    }
    return sheet;
  }
  void settle(OVMasterFollowView& sheet) {
    waitFor([&] { return false; }, 0.6);
    window_->layoutIfNeeded();
    sheet.table->layoutIfNeeded();
  }
  static bool errorShown(const ui::View& sheet) {
    auto cover = ov_existingPageLoadView(sheet);
    return cover && cover->config() && !cover->config()->isLoading;
  }
  static std::shared_ptr<OVMasterFollowListModel> order(bool tradeOpen = true, std::int64_t nextOpenTime = 0) {
    auto o = std::make_shared<OVMasterFollowListModel>();
    o->followOrderId = "FO1001";
    o->symbol = "EURUSD";
    o->direction = "SELL";
    o->surplusVolume = "0.3";
    o->tp = "1.0";
    o->tradeOpen = tradeOpen;
    o->nextOpenTime = nextOpenTime;
    return o;
  }
  static std::shared_ptr<OVPopup> alert() {
    auto list = testsupport::listedPopups<OVPopup>();
    return list.empty() ? nullptr : list.back();
  }
  static void press(const std::shared_ptr<OVPopup>& popup, const std::string& title) {
    for (const auto& button : popup->buttons())
      if (button->currentTitle() == title) button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  }
  size_t ordersSent() { return control().requests("/trade/order/open").size(); }

  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<ui::ViewController> root_ = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::ViewController> screen_ = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav_ = std::make_shared<ui::NavigationController>(root_);
};

// The flow ---

TEST_F(CopyTrading, SignedOutOnlyOpensTheLogIn) {
  OVCustomerManager::sharedManager().logout();
  routes.emplace(std::vector<std::string>{"vuvuz://orv/app/login"});
  OVMasterManager::follow(screen_, order(), 1, "0.3");
  turn();
  EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/login"});
  EXPECT_TRUE(testsupport::listedPopups<OVBasePopup>().empty());
}

TEST_F(CopyTrading, AClosedMarketStopsTheCopy) {
  OVMasterManager::follow(screen_, order(false, 0), 1, "0.3");
  turn();
  EXPECT_TRUE(testsupport::listedPopups<OVBasePopup>().empty()) << "no next opening time: nothing shows";
  OVMasterManager::follow(screen_, order(false, 1800000000000), 1, "0.3");
  ASSERT_TRUE(waitFor([] { return alert() != nullptr; }));
  EXPECT_EQ(alert()->title(), std::optional<std::string>("Market closed"));
  EXPECT_EQ(testsupport::listedPopups<OVMasterFollowView>().size(), 0u);
  OVMasterManager::follow(screen_, nullptr, 0, "0.3");  // no order: nothing at all
  turn();
  EXPECT_EQ(testsupport::listedPopups<OVBasePopup>().size(), 1u);
}

TEST_F(CopyTrading, TheRiskNoticeShowsUntilTheUserAsksForNoMoreTips) {
  quoteIs(kQuote);
  OVMasterManager::follow(screen_, order(), 1, "0.3");
  EXPECT_FALSE(alert()) << "the notice waits for a later turn of the loop";
  ASSERT_TRUE(waitFor([] { return alert() != nullptr; }));
  EXPECT_EQ(alert()->content(), "Copying carries risk.");
  press(alert(), "I know");
  ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVMasterFollowView>().size() == 1; }));
  auto sheet = testsupport::listedPopups<OVMasterFollowView>().front();
  EXPECT_EQ(sheet->submitModel->side, 1) << "the master's side";
  EXPECT_EQ(sheet->submitModel->lots, "0.3") << "and lots";
  EXPECT_EQ(sheet->submitModel->takeProfit, "1.0");
  EXPECT_FALSE(sheet->submitModel->stopLoss);
  EXPECT_EQ(sheet->followOrderId, "FO1001");
  EXPECT_FALSE(defaults().boolForKey(kGeniusFollowAlertKey));
  sheet->ov_dismissPopup();
  ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }));

  OVMasterManager::follow(screen_, order(), 1, "0.3");
  ASSERT_TRUE(waitFor([] { return alert() != nullptr; })) << "shown again after I know";
  press(alert(), "Don't show again");
  ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVMasterFollowView>().size() == 1; }));
  EXPECT_TRUE(defaults().boolForKey(kGeniusFollowAlertKey));
  testsupport::listedPopups<OVMasterFollowView>().front()->ov_dismissPopup();
  ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }));

  OVMasterManager::follow(screen_, order(), 1, "0.3");
  EXPECT_EQ(testsupport::listedPopups<OVMasterFollowView>().size(), 1u) << "straight to the sheet";
  EXPECT_FALSE(alert());
}

TEST_F(CopyTrading, PublishingAsksFirstAndHandsBackTheAnswer) {
  int completions = 0;
  OVMasterManager::showPublishAlert(screen_, "5000001", [&](const OVResponse&) { ++completions; });
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->content(), "Publish this position?");
  press(alert(), "Cancel");
  ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }));
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(control().requests("/follow/order/publishOrder").empty());

  std::optional<OVResponse> answer;
  OVMasterManager::showPublishAlert(screen_, "5000001", [&](const OVResponse& r) { answer = r; });
  press(alert(), "Publish");
  ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
  EXPECT_EQ(answer->responseCode, 400) << "the demo account holds no such position";
  EXPECT_FALSE(ui::ProgressHUD::forView(*screen_->view())) << "the HUD is gone";
  const auto seen = lastRequest("/follow/order/publishOrder");
  EXPECT_EQ(seen.at("method"), "POST");
  EXPECT_EQ(seen.at("params"), (boost::json::object{{"openOrderId", "5000001"}, {"accountId", "L10001"}}));
}

// The sheet ---

TEST_F(CopyTrading, TheSheetStartsWithTheMastersValuesAndTheSidesPrice) {
  quoteIs(kQuote);
  struct Case {
    int64_t side;
    std::optional<std::string> tp, sl;
    bool tpOpen, slOpen;
    const char* price;
    const char* button;
  };
  const Case cases[] = {
      {0, std::nullopt, std::nullopt, false, false, "Ask: 1.10020", "Buy 1.10020"},
      {1, "1.09", std::nullopt, true, false, "Bid: 1.10000", "Sell 1.10000"},
      {0, "1.2", "1.05", true, true, "Ask: 1.10020", "Buy 1.10020"},
  };
  for (const auto& c : cases) {
    auto sheet = open(c.side, c.tp, c.sl);
    EXPECT_EQ(sheet->priceL->text(), c.price);
    EXPECT_EQ(sheet->actionB->currentTitle(), c.button);
    EXPECT_EQ(sheet->submitModel->enableTakeProfit, c.tpOpen);
    EXPECT_EQ(sheet->submitModel->enableStopLoss, c.slOpen);
    EXPECT_EQ(bool(std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(sheet->takeProfitCell)), c.tpOpen);
    EXPECT_EQ(bool(std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(sheet->stopLossCell)), c.slOpen);
    // The side's colour, deep enough for the white title to read on it.
    const auto& theme = OVApplicationThemeManager::sharedManager();
    EXPECT_EQ(sheet->actionB->backgroundColor(), c.side == 0 ? theme.increasePriceTextColor : theme.decreasePriceTextColor);
    EXPECT_GE(ui::contrastRatio(ui::Color::whiteColor(), sheet->actionB->backgroundColor()), ui::kTextContrast);
    sheet->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);
  }
}

TEST_F(CopyTrading, AStopLossSwitchedOnStartsOneAndAHalfLevelsAway) {
  quoteIs(kQuote);
  auto sheet = open();
  sheet->symbolInfo->limitLevel = 10;
  sheet->symbolInfo->tickSize = "0.00001";
  sheet->symbolInfo->priceScale = 5;
  sheet->p_onStopSwitchChanged(sheet->dataSource()[1], false, true);
  EXPECT_EQ(sheet->submitModel->stopLoss, "1.09985");
  EXPECT_TRUE(sheet->submitModel->enableStopLoss);
}

TEST_F(CopyTrading, CashbackFollowsTheLotsThroughTheServedTiers) {
  quoteIs(kQuote);
  auto sheet = open();
  ASSERT_TRUE(waitFor([&] { return !sheet->bonusConfig.empty(); }));
  EXPECT_EQ(sheet->cashbackL->text(), "Cashback +$1.00") << "0.02 lots in the first served tier";
  sheet->bonusConfig = {{}, {}};
  sheet->bonusConfig[0].startVolume = 0, sheet->bonusConfig[0].endVolume = 1, sheet->bonusConfig[0].reward = 5;
  sheet->bonusConfig[1].startVolume = 1, sheet->bonusConfig[1].endVolume = 5, sheet->bonusConfig[1].reward = 20;
  sheet->lotsCell->onLotChangedBlock("1");
  EXPECT_EQ(sheet->cashbackL->text(), "Cashback +$5.00");
  sheet->lotsCell->onLotChangedBlock("8");
  EXPECT_EQ(sheet->cashbackL->text(), "Cashback +$20.00");
  EXPECT_EQ(sheet->submitModel->lots, "8");
}

TEST_F(CopyTrading, BadLotsShakeTheLotRowBeforeTheStopsAreRead) {
  quoteIs(kQuote);
  for (const char* lots : {"0", "0.015"}) {
    SCOPED_TRACE(lots);
    auto sheet = open(0, std::nullopt, std::string("1.5"));  // an illegal stop-loss too
    sheet->submitModel->lots = lots;
    sheet->p_onSubmitAction();
    EXPECT_EQ(hudMessage(*sheet), "Invalid lots");
    EXPECT_TRUE(ui::hasAnimation(*sheet->lotsCell, "shake"));
    EXPECT_TRUE(sheet->popupController()) << "the sheet stays";
    sheet->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);
  }
  auto sheet = open(0, std::nullopt, std::string("1.5"));
  sheet->stopLossCell->limitView->updateTextFiled("1.5");
  sheet->p_onSubmitAction();
  EXPECT_EQ(hudMessage(*sheet), "Invalid stop loss");
  EXPECT_EQ(ordersSent(), 0u);
}

TEST_F(CopyTrading, AClosedMarketKeepsItsColourAndATapSaysWhenItOpens) {
  quoteIs(kQuote);
  auto sheet = open();
  sheet->symbolInfo->tradeOpen = false;
  sheet->symbolInfo->nextOpenTime = 0;
  sheet->onSymbolInfoChanged();
  const ui::Color closed = OVApplicationThemeManager::sharedManager().titleColor.withAlpha(0.2);
  EXPECT_EQ(sheet->actionB->backgroundColor(), closed);
  sheet->onSymbolAskBidDidChanged();  // a late price answer
  EXPECT_EQ(sheet->actionB->backgroundColor(), closed);
  sheet->p_onSubmitAction();
  turn();
  EXPECT_FALSE(alert()) << "no next opening time: nothing";
  sheet->symbolInfo->nextOpenTime = 1800000000000;
  sheet->p_onSubmitAction();
  ASSERT_TRUE(waitFor([] { return alert() != nullptr; }));
  EXPECT_EQ(alert()->controller, screen_);
  EXPECT_EQ(ordersSent(), 0u);
}

TEST_F(CopyTrading, FailedContractsEndInTheErrorStateWithTheButtonOff) {
  quoteIs(kQuote);
  control().fault({{"path", "/trade/symbol/info"}, {"code", 500}});
  auto sheet = open(0, std::nullopt, std::nullopt, false);
  ASSERT_TRUE(waitFor([&] { return errorShown(*sheet); }));
  EXPECT_EQ(control().requests("/trade/symbol/info").size(), 4u);
  EXPECT_FALSE(sheet->actionB->isEnabled());
  EXPECT_DOUBLE_EQ(sheet->actionB->alpha(), 0.5);
  sheet->ov_dismissPopup();
  waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);

  control().clearRequests();
  auto later = open(0, std::nullopt, std::nullopt, false);
  ASSERT_TRUE(waitFor([&] { return errorShown(*later); }));
  EXPECT_EQ(control().requests("/trade/symbol/info").size(), 1u) << "the count is shared by every sheet";
  later->ov_dismissPopup();
  waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);

  control().clearFaults();
  quoteIs(kQuote);
  auto good = open();
  EXPECT_TRUE(good->actionB->isEnabled());
  EXPECT_EQ(OVHomeQuickTranscationView::contractFailureCount(), 0) << "a success resets it";
}

TEST_F(CopyTrading, TheRulesSheetStandsInForTheSheetAndGivesItBack) {
  quoteIs(kQuote);
  auto sheet = open();
  ASSERT_TRUE(waitFor([&] { return sheet->rulesAttr.has_value(); }));
  sheet->submitModel->lots = "0.07";
  sheet->rulesB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVApplicationAttributeTextSheetView>().size() == 1; }));
  ASSERT_TRUE(waitFor([&] { return !sheet->popupController(); }));
  auto rules = testsupport::listedPopups<OVApplicationAttributeTextSheetView>().front();
  EXPECT_NE(rules->label->text().find("Copy cashback"), std::string::npos);
  std::weak_ptr<OVMasterFollowView> weak = sheet;
  sheet.reset();
  rules->ov_dismissPopup();
  ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVMasterFollowView>().size() == 1; }));
  auto again = testsupport::listedPopups<OVMasterFollowView>().front();
  EXPECT_EQ(again, weak.lock()) << "the same sheet";
  EXPECT_EQ(again->submitModel->lots, "0.07") << "unchanged";
  again->ov_dismissPopup();
  ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }));
  turn();
  EXPECT_TRUE(testsupport::listedPopups<OVBasePopup>().empty()) << "a plain close shows no rules";
}

// Submitting ---

TEST_F(CopyTrading, ACopyIsOneMarketOrderTaggedWithThePublishedOrder) {
  ASSERT_FALSE(OVApplicationConfigSetting::enableQuickOpen()) << "one-tap ordering off";
  auto sheet = open();
  const std::string ask = sheet->symbolModel->ask.text();
  sheet->p_onStopSwitchChanged(sheet->dataSource()[1], false, true);
  settle(*sheet);
  const std::string stopLoss = *sheet->submitModel->stopLoss;
  sheet->p_onSubmitAction();
  EXPECT_EQ(ordersSent(), 0u) << "the sheet closes first";
  ASSERT_TRUE(waitFor([&] { return ordersSent() == 1; }));
  EXPECT_TRUE(testsupport::listedPopups<OVMarketsSubmitConfirmView>().empty()) << "no confirmation, one-tap off";
  const auto params = lastRequest("/trade/order/open").at("params").as_object();
  EXPECT_EQ(params.at("copyId"), "FO1001");
  EXPECT_EQ(params.at("direction"), "BUY");
  EXPECT_EQ(params.at("volume"), "0.02");
  EXPECT_EQ(params.at("price"), boost::json::value(ask));
  EXPECT_EQ(params.at("sl"), boost::json::value(stopLoss));
  ASSERT_TRUE(waitFor([&] {
    for (const auto& p : m().positionArray())
      if (p && p->symbol == "EURUSD") return true;
    return false;
  })) << "the copy reaches the Trade tab's positions";
  waitFor([] { return false; }, 0.2);
  turn();
  EXPECT_EQ(ordersSent(), 1u);
}

TEST_F(CopyTrading, NotEnoughMoneyShowsTheInsufficientFundsAlert) {
  quoteIs(kQuote);
  auto sheet = open();
  control().fault({{"path", "/trade/order/open"}, {"code", 803}});
  sheet->p_onSubmitAction();
  ASSERT_TRUE(waitFor([] { return alert() && alert()->content() == "Not enough money"; }));
}

TEST_F(CopyTrading, RendersTheSheetsNoticeAndPublishAlert) {
  quoteIs(kQuote);
  for (int64_t side : {0, 1}) {
    auto sheet = open(side);
    ASSERT_TRUE(waitFor([&] { return !sheet->cashbackL->text().empty(); }));
    sheet->p_onStopSwitchChanged(sheet->dataSource()[1], false, true);
    sheet->p_onStopSwitchChanged(sheet->dataSource()[2], true, true);
    settle(*sheet);
    const auto file = side == 0 ? "copy-sheet-buy.png" : "copy-sheet-sell.png";
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(file).string(), 2)) << file;
    sheet->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);
  }
  auto closed = open();
  closed->symbolInfo->tradeOpen = false;
  closed->onSymbolInfoChanged();
  settle(*closed);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("copy-sheet-closed.png").string(), 2));
  closed->ov_dismissPopup();
  waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);

  control().fault({{"path", "/trade/symbol/info"}, {"code", 500}});
  auto failed = open(0, std::nullopt, std::nullopt, false);
  ASSERT_TRUE(waitFor([&] { return errorShown(*failed); }));
  settle(*failed);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("copy-sheet-error.png").string(), 2));
  failed->ov_dismissPopup();
  waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);
  control().clearFaults();

  OVMasterManager::follow(screen_, order(), 1, "0.3");
  ASSERT_TRUE(waitFor([] { return alert() != nullptr; }));
  waitFor([] { return false; }, 0.6);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("copy-risk-notice.png").string(), 2));
  alert()->ov_dismissPopup();
  waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);

  OVMasterManager::showPublishAlert(screen_, "5000001", nullptr);
  waitFor([] { return false; }, 0.6);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("copy-publish-alert.png").string(), 2));
}

}  // namespace copytrading
