// The order ticket against the simulated broker: its rows and sheet heights, the contract and quote
// it loads, live pushes, stop defaults, the checks before an order leaves, and orders placed end to
// end through the trading-account manager.
#include "QuickTicketFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/TOAST/OVApplicationCommonToastView.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVMarketsHungPriceCell.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "MARKETS/VW/OVMarketsSubmitConfirmView.h"
#include "MARKETS/VW/OVMarketsVolumeCell.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "support/CutLabels.h"
#include "support/RenderPath.h"

#include <cstdlib>
#include <filesystem>

namespace {

// A fixed quote the cases below are worked out on: bid 1.08500, ask 1.08520.
constexpr const char* kQuote = R"([{"symbolCode":"EURUSD","ask":"1.08520","bid":"1.08500","tradeOpen":true}])";

class OrderTicket : public resttest::QuickTicketTest {
 protected:
  void SetUp() override {
    QuickTicketTest::SetUp();
    standInSheetWords({{"Capital_Margin", "Margin"}, {"Deal_InvalidPendingPrice", "Invalid pending price"},
                       {"Deal_Price_Waiting", "Waiting for a price"},
                       {"Open_Position_Success_Title", "Position opened"},
                       {"Pending_Order_Success_Title", "Order placed"}, {"Deal_Expected_Loss", "Expected loss"},
                       {"Deal_Expected_Profit", "Expected profit"}, {"Deal_Price_Pending", "Pending price"},
                       {"SLTP_NotSet", "Not set"}, {"Common_Price", "Price"}});
    window_ = std::make_shared<ui::Window>();
    window_->setRootViewController(nav_);
    window_->makeKeyAndVisible();
    waitFor([&] { return screen_->isViewLoaded(); });
    OVHomeQuickTranscationView::contractFailureCount() = 0;
    signInWithLiveAndDemo();
  }
  void TearDown() override {
    m().reset();
    OVSwitchManager::resetForTesting();
    // A sheet still leaving would otherwise finish in the next case.
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);
    testsupport::clearListedPopups();
    window_.reset();
    OVHomeQuickTranscationView::contractFailureCount() = 0;
    QuickTicketTest::TearDown();
  }

  // A ticket on the screen, once its contract and quote have come.
  std::shared_ptr<OVHomeQuickTranscationView> open(bool pending = false, int64_t side = 0,
                                                   std::optional<std::string> tp = std::nullopt,
                                                   std::optional<std::string> sl = std::nullopt, bool wait = true) {
    auto symbol = std::make_shared<OVMarketsSymbolModel>();
    symbol->symbolCode = "EURUSD";
    auto ticket = OVHomeQuickTranscationView::viewWithSymbol(symbol, side, "0.01", tp, sl, pending, "new");
    ticket->setWeakSuperVC(screen_);
    ticket->ov_showSheetPopupOn(screen_);
    if (wait) {
      EXPECT_TRUE(waitFor([&] { return ticket->symbolInfo && !ticket->symbolModel->bid.empty() && ticket->popupController(); }));
      settle(*ticket);
    }
    return ticket;
  }
  // Lets the presentation finish and the rows show.
  void settle(OVHomeQuickTranscationView& ticket) {
    waitFor([&] { return false; }, 0.6);
    window_->layoutIfNeeded();
    ticket.table->layoutIfNeeded();
  }
  static std::vector<int64_t> rowTypes(OVHomeQuickTranscationView& t) {
    std::vector<int64_t> types;
    for (const auto& r : t.dataSource()) types.push_back(r->type);
    return types;
  }
  static void push(const std::string& body) { OVMarketsSocket::sharedInstance().p_onReceivedQuotationBody(body); }
  size_t ordersSent() {
    return control().requests("/trade/order/open").size() + control().requests("/trade/pending/add").size();
  }

  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<ui::ViewController> screen_ = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav_ = std::make_shared<ui::NavigationController>(screen_);
};

TEST_F(OrderTicket, RowsTableAndSheetHeights) {
  struct Case {
    ui::Screen::Metrics screen;
    bool pending;
    std::vector<int64_t> rows;
    double table;
    double sheet;
  };
  const ui::Screen::Metrics tall{{390, 844}, 3, {47, 0, 34, 0}};
  const ui::Screen::Metrics small{{375, 667}, 2, {20, 0, 0, 0}};
  const Case cases[] = {
      {tall, false, {2, 3, 4}, 344, 637},  // 569 + 34 fits: 603 + 34
      {tall, true, {1, 2, 3, 4}, 440, 709.2},
      {small, false, {2, 3, 4}, 344, 533.6},
      {small, true, {1, 2, 3, 4}, 440, 533.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    ui::ScopedMainScreen screen(c.screen);
    auto symbol = std::make_shared<OVMarketsSymbolModel>();
    symbol->symbolCode = "EURUSD";
    auto ticket = OVHomeQuickTranscationView::viewWithSymbol(symbol, 0, "0.01", std::nullopt, std::nullopt, c.pending, "new");
    EXPECT_EQ(rowTypes(*ticket), c.rows);
    ticket->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(ticket->table->View::frame().height(), c.table);
    EXPECT_NEAR(ticket->frame().height(), c.sheet, 1e-9);
    EXPECT_DOUBLE_EQ(ticket->frame().width(), c.screen.portraitSize.width);
    const double content = ticket->contentView->frame().height();
    EXPECT_DOUBLE_EQ(content, (c.pending ? 665 : 569) + c.screen.portraitSafeArea.bottom);
    EXPECT_EQ(ticket->scrollView->contentSize().height, content);
    EXPECT_DOUBLE_EQ(ticket->actionB->frame().width(), 160);
    EXPECT_DOUBLE_EQ(ticket->bottomBar->frame().height(), 60);
  }
}

TEST_F(OrderTicket, StopsGivenAtBuildStartExpandedAndOn) {
  quoteIs(kQuote);
  auto with = open(false, 0, std::string("1.09"), std::string("1.08"));
  ASSERT_TRUE(with->takeProfitCell && with->stopLossCell);
  EXPECT_TRUE(std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(with->takeProfitCell));
  EXPECT_TRUE(std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(with->stopLossCell));
  EXPECT_TRUE(with->takeProfitCell->mySwitch->isOn());
  EXPECT_EQ(with->takeProfitCell->limitView->textField->text(), "1.09");
  EXPECT_EQ(with->stopLossCell->limitView->textField->text(), "1.08");
  with->ov_dismissPopup();

  auto without = open();
  ASSERT_TRUE(without->takeProfitCell);
  EXPECT_FALSE(std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(without->takeProfitCell));
  EXPECT_FALSE(without->takeProfitCell->mySwitch->isOn());
  EXPECT_FALSE(without->stopLossCell->mySwitch->isOn());
}

TEST_F(OrderTicket, SidesRetitleAtOnceAndTheSelectedSideDoesNothing) {
  quoteIs(kQuote);
  auto ticket = open();
  EXPECT_EQ(ticket->actionB->currentTitle(), "Buy 1.08520");
  EXPECT_EQ(ticket->priceL->text(), "Bid: 1.08500  Ask: 1.08520");
  const std::string buyMargin = ticket->p_currentMargin();
  auto& values = ticket->submitModel;
  const auto before = values;
  ticket->askB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(ticket->submitModel, before);
  EXPECT_TRUE(ticket->askB->isSelected());

  ticket->bidB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(ticket->bidB->isSelected());
  EXPECT_FALSE(ticket->askB->isSelected());
  EXPECT_EQ(ticket->typeL->text(), "Sell");
  EXPECT_EQ(ticket->actionB->currentTitle(), "Sell 1.08500");
  EXPECT_EQ(ticket->actionB->backgroundColor(),
            OVApplicationThemeManager::fillUnderWhiteText(OVApplicationThemeManager::sharedManager().decreasePriceColor))
      << "the sell colour, darkened as far as its white title needs";
  const auto& info = *ticket->symbolInfo;
  EXPECT_EQ(ticket->p_currentMargin(),
            OVMarketsUtil::marginWithPrice("1.08500", "0.01", info.contractSize, info.initialMarginRate, info.leverage,
                                           info.marginBidExchangeRate, info.type));
  EXPECT_NE(ticket->p_currentMargin(), buyMargin);
}

TEST_F(OrderTicket, SubmitWaitsForTheContract) {
  quoteIs(kQuote);
  control().fault({{"path", "/trade/symbol/info"}, {"hold", true}});
  auto ticket = open(false, 0, std::nullopt, std::nullopt, false);
  ASSERT_TRUE(waitFor([&] { return !ticket->symbolModel->bid.empty(); }));
  EXPECT_DOUBLE_EQ(ticket->actionB->alpha(), 0.5);
  EXPECT_FALSE(ticket->actionB->isEnabled());
  EXPECT_EQ(ticket->actionB->currentTitle(), "Buy 1.08520") << "quotes already show";
  ASSERT_TRUE(ov_existingPageLoadView(*ticket)) << "the loading state covers the sheet";
  releaseWhenHeld("/trade/symbol/info");
  ASSERT_TRUE(waitFor([&] { return ticket->symbolInfo != nullptr; }));
  EXPECT_DOUBLE_EQ(ticket->actionB->alpha(), 1);
  EXPECT_TRUE(ticket->actionB->isEnabled());
  EXPECT_FALSE(ov_existingPageLoadView(*ticket));
}

TEST_F(OrderTicket, PushesOfItsSymbolRefreshEverything) {
  quoteIs(kQuote);
  auto ticket = open(true);
  ticket->p_onStopSwitchChanged(ticket->dataSource()[2], false, true);
  settle(*ticket);
  const std::string title = *ticket->actionB->currentTitle();
  push(R"({"s":"GBPUSD","t":1,"a":"1.3","b":"1.2"})");
  EXPECT_EQ(*ticket->actionB->currentTitle(), title) << "another symbol changes nothing";
  const std::string bound = ticket->stopLossCell->nameLabel->text();
  push(R"({"s":"EURUSD","t":1,"a":"1.09020","b":"1.09000"})");
  EXPECT_EQ(ticket->actionB->currentTitle(), "Buy 1.09020");
  EXPECT_EQ(ticket->priceL->text(), "Bid: 1.09000  Ask: 1.09020");
  const auto& info = *ticket->symbolInfo;
  EXPECT_EQ(ticket->p_currentMargin(),
            OVMarketsUtil::marginWithPrice("1.09020", "0.01", info.contractSize, info.initialMarginRate, info.leverage,
                                           info.marginAskExchangeRate, info.type))
      << "the margin reads the pushed ask";
  EXPECT_NE(ticket->stopLossCell->nameLabel->text(), bound);
  EXPECT_EQ(ticket->pendingPriceCell->limitView->latestPrice, "1.09020") << "the pending band follows the ask";
}

TEST_F(OrderTicket, FourFailedContractsEndInTheNetworkError) {
  quoteIs(kQuote);
  control().fault({{"path", "/trade/symbol/info"}, {"code", 500}});
  auto ticket = open(false, 0, std::nullopt, std::nullopt, false);
  ASSERT_TRUE(waitFor([&] {
    auto cover = ov_existingPageLoadView(*ticket);
    return cover && cover->config() && !cover->config()->isLoading;
  }));
  EXPECT_EQ(control().requests("/trade/symbol/info").size(), 4u);
  EXPECT_FALSE(ticket->actionB->isEnabled()) << "no contract, no order";
  ticket->p_onSubmitAction();
  EXPECT_EQ(hudMessage(*ticket), "Network error") << "a tap keeps the sheet and says why";
  EXPECT_TRUE(ticket->popupController());

  control().clearRequests();
  auto later = open(false, 0, std::nullopt, std::nullopt, false);
  ASSERT_TRUE(waitFor([&] {
    auto cover = ov_existingPageLoadView(*later);
    return cover && cover->config() && !cover->config()->isLoading;
  }));
  EXPECT_EQ(control().requests("/trade/symbol/info").size(), 1u) << "a later ticket gives up after one failure";
}

TEST_F(OrderTicket, SwitchedOnStopsStartOneAndAHalfStopsLevelsAway) {
  quoteIs(kQuote);
  struct Case {
    const char* what;
    bool pending;
    int64_t side;
    const char* pendingPrice;
    int64_t limitLevel;
    const char* takeProfit;
    const char* stopLoss;
  };
  const Case cases[] = {
      {"buy", false, 0, nullptr, 10, "1.08515", "1.08485"},
      {"sell", false, 1, nullptr, 10, "1.08505", "1.08535"},
      {"pending buy from its price", true, 0, "1.07000", 10, "1.07015", "1.06985"},
      {"pending buy without a price uses the bid", true, 0, nullptr, 10, "1.08515", "1.08485"},
      {"stops level 0", false, 0, nullptr, 0, "1.085", "1.085"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto ticket = open(c.pending, c.side);
    ticket->symbolInfo->limitLevel = c.limitLevel;
    if (c.pendingPrice) ticket->submitModel->pendingPrice = c.pendingPrice;
    const auto& rows = ticket->dataSource();
    const size_t first = c.pending ? 1 : 0;
    ticket->p_onStopSwitchChanged(rows[first + 2], true, true);
    ticket->p_onStopSwitchChanged(rows[first + 1], false, true);
    EXPECT_EQ(ticket->submitModel->takeProfit, c.takeProfit);
    EXPECT_EQ(ticket->submitModel->stopLoss, c.stopLoss);
    settle(*ticket);
    EXPECT_TRUE(std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(ticket->takeProfitCell)) << "unfolded";
    ticket->p_onStopSwitchChanged(rows[first + 2], true, false);
    EXPECT_FALSE(ticket->submitModel->takeProfit) << "off clears the value";
    ticket->ov_dismissPopup();
  }
}

TEST_F(OrderTicket, ChecksInOrderWithTheirMessages) {
  quoteIs(kQuote);
  struct Case {
    const char* what;
    bool pending;
    std::function<void(OVHomeQuickTranscationView&)> arrange;
    const char* message;
  };
  const Case cases[] = {
      {"lots 0", false, [](auto& t) { t.submitModel->lots = "0"; }, "Invalid lots"},
      {"lots -1", false, [](auto& t) { t.submitModel->lots = "-1"; }, "Invalid lots"},
      {"lots off the 0.01 step", false, [](auto& t) { t.submitModel->lots = "0.015"; }, "Invalid lots"},
      {"lots before take-profit", false,
       [](auto& t) {
         t.submitModel->lots = "0";
         t.submitModel->takeProfit = "0.5";
       },
       "Invalid lots"},
      {"take-profit on the wrong side", false,
       [](auto& t) {
         t.p_onStopSwitchChanged(t.dataSource()[2], true, true);
         t.submitModel->takeProfit = "1.0";
       },
       "Invalid take profit"},
      {"stop-loss on the wrong side", false,
       [](auto& t) {
         t.p_onStopSwitchChanged(t.dataSource()[1], false, true);
         t.submitModel->stopLoss = "1.2";
       },
       "Invalid stop loss"},
      {"pending without a price", true, [](auto&) {}, "Invalid pending price"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto ticket = open(c.pending);
    c.arrange(*ticket);
    ticket->p_updateSLTPCell();
    if (ticket->stopLossCell && ticket->stopLossCell->limitView)
      ticket->stopLossCell->limitView->updateTextFiled(ticket->submitModel->stopLoss.value_or(""));
    if (ticket->takeProfitCell && ticket->takeProfitCell->limitView)
      ticket->takeProfitCell->limitView->updateTextFiled(ticket->submitModel->takeProfit.value_or(""));
    ticket->p_onSubmitAction();
    EXPECT_EQ(hudMessage(*ticket), c.message);
    EXPECT_TRUE(ticket->popupController()) << "the sheet stays open";
    EXPECT_EQ(ordersSent(), 0u);
    ticket->ov_dismissPopup();
    waitFor([] { return false; }, 0.5);
  }
}

TEST_F(OrderTicket, SwitchedOffStopIsNeverChecked) {
  quoteIs(kQuote);
  auto ticket = open();
  ticket->p_onStopSwitchChanged(ticket->dataSource()[1], false, true);
  settle(*ticket);
  ticket->stopLossCell->limitView->updateTextFiled("1.5");  // illegal, then off
  ticket->p_onStopSwitchChanged(ticket->dataSource()[1], false, false);
  settle(*ticket);
  ticket->p_onSubmitAction();
  EXPECT_FALSE(hudMessage(*ticket));
  EXPECT_TRUE(waitFor([&] { return ordersSent() == 1; }));
}

TEST_F(OrderTicket, AMarketOrderWithoutAQuoteIsRefused) {
  quoteIs("[]");
  auto ticket = open(false, 0, std::nullopt, std::nullopt, false);
  ASSERT_TRUE(waitFor([&] { return ticket->symbolInfo != nullptr; }));
  settle(*ticket);
  EXPECT_EQ(ticket->actionB->currentTitle(), "Buy --");
  ticket->p_onSubmitAction();
  EXPECT_EQ(hudMessage(*ticket), "Waiting for a price");
  EXPECT_TRUE(ticket->popupController());
  waitFor([] { return false; }, 0.3);
  EXPECT_EQ(ordersSent(), 0u);
}

TEST_F(OrderTicket, AClosedMarketClosesTheSheetAndSaysWhenItOpens) {
  quoteIs(kQuote);
  auto ticket = open();
  ticket->symbolInfo->tradeOpen = false;
  ticket->symbolInfo->nextOpenTime = 1800000000000;
  ticket->onSymbolInfoChanged();
  EXPECT_EQ(ticket->actionB->backgroundColor(), OVApplicationThemeManager::sharedManager().titleColor.withAlpha(0.2));
  EXPECT_TRUE(ticket->actionB->isEnabled());
  ticket->p_onSubmitAction();
  ASSERT_TRUE(waitFor([&] { return !testsupport::listedPopups<OVPopup>().empty(); }));
  EXPECT_FALSE(ticket->popupController()) << "the sheet has gone";
  EXPECT_EQ(testsupport::listedPopups<OVPopup>().back()->controller, screen_);
  EXPECT_EQ(ordersSent(), 0u);
}

TEST_F(OrderTicket, BuysWithAStopLossAndSeesThePosition) {
  auto ticket = open();
  const std::string ask = ticket->symbolModel->ask.text();
  ticket->p_onStopSwitchChanged(ticket->dataSource()[1], false, true);
  settle(*ticket);
  const std::string stopLoss = *ticket->submitModel->stopLoss;
  std::weak_ptr<OVHomeQuickTranscationView> weak = ticket;
  ticket->p_onSubmitAction();
  ticket.reset();
  ASSERT_TRUE(waitFor([&] { return ordersSent() == 1; }));
  const auto params = lastRequest("/trade/order/open").at("params").as_object();
  EXPECT_EQ(params.at("symbol"), "EURUSD");
  EXPECT_EQ(params.at("direction"), "BUY");
  EXPECT_EQ(params.at("volume"), "0.01");
  EXPECT_EQ(params.at("price"), boost::json::value(ask)) << "the ask the button showed";
  EXPECT_EQ(params.at("sl"), boost::json::value(stopLoss));
  EXPECT_EQ(params.at("accountId"), "L10001");
  ASSERT_TRUE(waitFor([&] {
    for (const auto& v : window_->subviews())
      if (std::dynamic_pointer_cast<OVApplicationCommonToastView>(v)) return true;
    return false;
  })) << "the success toast";
  ASSERT_TRUE(waitFor([&] {
    for (const auto& p : m().positionArray())
      if (p && p->symbol == "EURUSD") return true;
    return false;
  })) << "the new position reaches the trading-account manager";
  ASSERT_TRUE(waitFor([&] { return weak.expired(); })) << "a closed ticket is released";
}

TEST_F(OrderTicket, PlacesABuyLimit) {
  auto ticket = open(true);
  auto& stepper = *ticket->pendingPriceCell->limitView;
  stepper.p_onMinusAction();  // an empty field lands on the band's lower edge: a buy limit
  const std::string price = stepper.textField->text();
  EXPECT_EQ(ticket->submitModel->pendingPrice, price);
  ticket->p_onSubmitAction();
  ASSERT_TRUE(waitFor([&] { return control().requests("/trade/pending/add").size() == 1; }));
  const auto params = lastRequest("/trade/pending/add").at("params").as_object();
  EXPECT_EQ(params.at("pendingPrice"), boost::json::value(price));
  EXPECT_EQ(params.at("direction"), "BUY");
}

TEST_F(OrderTicket, OldVersionAsksFirstAndSendsTheLastPrice) {
  control().fault({{"path", "/common/switch/getSwitchList"},
                   {"data", boost::json::array{boost::json::object{{"type", "OPEN_QUICK_ORDER"}, {"status", "DISABLE"}}}}});
  OVSwitchManager::resetForTesting();
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::sharedManager().isSetted(); }));
  control().fault({{"path", "/common/switch/updateSwitch"}, {"code", 500}});
  auto order = OVMarketsSubmitModel::initWithSymbolCode("EURUSD", 0, "1.08520", "0.01", std::nullopt, std::nullopt,
                                                        false, false);
  ASSERT_FALSE(OVApplicationConfigSetting::enableQuickOpen());
  m().submit(order, "1", false, "old", screen_, nullptr, nullptr);
  auto sheets = testsupport::listedPopups<OVMarketsSubmitConfirmView>();
  ASSERT_EQ(sheets.size(), 1u) << "one-tap off: the sheet asks first";
  EXPECT_EQ(ordersSent(), 0u);
  auto sheet = sheets.back();
  ASSERT_TRUE(waitFor([&] { return sheet->popupController() && sheet->quickOpenSwitch; }));
  // The one-tap switch goes back when the server refuses it.
  sheet->quickOpenSwitch->setOn(true);
  sheet->quickOpenSwitch->sendActionsForControlEvents(ui::ControlEventValueChanged);
  ASSERT_TRUE(waitFor([&] { return !control().requests("/common/switch/updateSwitch").empty(); }));
  EXPECT_TRUE(waitFor([&] { return !sheet->quickOpenSwitch->isOn(); }));
  for (const char* ask : {"1.08530", "1.08540", "1.08550"})
    push(std::string(R"({"s":"EURUSD","t":1,"a":")") + ask + R"(","b":"1.08500"})");
  sheet->p_onConfirmAction();
  ASSERT_TRUE(waitFor([&] { return ordersSent() == 1; }));
  EXPECT_EQ(lastRequest("/trade/order/open").at("params").at("price"), "1.08550");
}

// The side tag beside the symbol, the margin pair and the order button's title (a five-digit
// price) show whole on the narrowest and the widest phone in long and non-Latin languages, and
// nothing runs under a button.
TEST_F(OrderTicket, TheSideTagAndTheMarginsShowWholeFromTheNarrowestToTheWidestScreen) {
  quoteIs(R"([{"symbolCode":"EURUSD","ask":"67122.74","bid":"67110.24","tradeOpen":true}])");
  struct Language {
    const char *name, *buy, *sell, *margin, *freeMargin;
  } languages[] = {{"de", "Kaufen", "Verkaufen", "Margin", "Freie Margin"},
                   {"th", "ซื้อ", "ขาย", "มาร์จิ้น", "มาร์จิ้นคงเหลือ"},
                   {"ja", "買い", "売り", "必要証拠金", "余剰証拠金"}};
  auto capital = std::make_shared<OVTradeCapitalModel>();
  capital->freeMargin = "2098.10";
  for (const auto& l : languages)
    for (const ui::Size screen : {ui::Size{320, 640}, ui::Size{430, 932}}) {
      OVSetLocalizedStringsStandIn({{"Deal_Buy", l.buy}, {"Deal_Sell", l.sell}, {"Capital_Margin", l.margin},
                                    {"Capital_FreeMargin", l.freeMargin}});
      ui::Screen::Metrics metrics;
      metrics.portraitSize = screen;
      ui::Screen::setMainScreen(metrics);
      window_->setFrame(ui::Screen::mainScreen().bounds());
      for (const int64_t side : {0, 1}) {
        m().capitalModel = capital;
        auto ticket = open(false, side);
        ticket->p_updateLotsCell();
        window_->layoutIfNeeded();
        const std::string where = std::string(l.name) + (side ? ", sell, " : ", buy, ") + std::to_string(int(screen.width));
        for (const auto& label : {ticket->typeL, ticket->marginL, ticket->freeMarginL, ticket->actionB->titleLabel()})
          EXPECT_TRUE(testsupport::showsWholeText(*label)) << label->text() << ", " << where;
        const auto frameIn = [&](const ui::View& v) { return v.convertRectTo(v.bounds(), window_.get()); };
        EXPECT_LE(frameIn(*ticket->typeL).maxX(), frameIn(*ticket->closeB).minX()) << where;
        EXPECT_LE(frameIn(*ticket->freeMarginL).maxX(), frameIn(*ticket->actionB).minX()) << where;
        const auto& title = *ticket->actionB->titleLabel();
        // clear of the button's rounded corners ("Verkaufen 67110.24" ran from edge to edge)
        EXPECT_GE(title.frame().minX(), 4) << title.text() << ", " << where;
        EXPECT_LE(title.frame().maxX(), ticket->actionB->bounds().width() - 4) << title.text() << ", " << where;
        ticket->ov_dismissPopup();
        waitFor([] { return false; }, 0.5);
      }
    }
  ui::Screen::setMainScreen({});
}

TEST_F(OrderTicket, RendersBothModesAndSides) {
  quoteIs(kQuote);
  struct Case {
    const char* file;
    bool pending;
    int64_t side;
  };
  for (const Case c : {Case{"ticket-market-buy.png", false, 0}, Case{"ticket-market-sell.png", false, 1},
                       Case{"ticket-pending-buy.png", true, 0}, Case{"ticket-pending-sell.png", true, 1}}) {
    auto ticket = open(c.pending, c.side);
    const size_t first = c.pending ? 1 : 0;
    ticket->p_onStopSwitchChanged(ticket->dataSource()[first + 1], false, true);
    settle(*ticket);
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(c.file).string(), 2)) << c.file;
    ticket->ov_dismissPopup();
    waitFor([] { return false; }, 0.5);
  }
}

}  // namespace
