// The open-position detail screen against the simulated broker: the detail it asks for and the
// rows it shows, the failed state and its retry, closing part or all of the position from it, the
// stops it copies back, the market-closed alert, and which live pushes it follows.
#include "DemoPositionsFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VW/OVNumberEditView.h"
#include "Services/KitJournal.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/VC/OVTradePositionDetailController.h"
#include "TRADE/VW/OVTradePositionCloseView.h"
#include "TRADE/VW/OVTradePositionDetailPriceView.h"
#include "TRADE/VW/OVTradePositionDetailProfitCell.h"
#include "TRADE/VW/OVTradePositionSettingView.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Label.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using resttest::DemoPositionsTest;

constexpr const char* kDetail = "/trade/query/holdPosition/detail";

class PositionDetail : public DemoPositionsTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({{"Net_Error", "Network error"}, {"Deal_Buy", "Buy"}, {"Deal_Sell", "Sell"}});
    showAndSignIn();
  }

  // The screen pushed and its detail loaded.
  std::shared_ptr<OVTradePositionDetailController> push(const std::shared_ptr<OVTradePositionModel>& p,
                                                        bool loaded = true) {
    auto screen = OVTradePositionDetailController::initWithPositionModel(p);
    nav_->pushViewController(screen, false);
    if (loaded) { EXPECT_TRUE(waitFor([&] { return screen->positionModel != nullptr; })); }
    settle();
    return screen;
  }
  static std::string rowValue(OVTradePositionDetailController& s, int64_t row) {
    auto cell = s.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0));
    if (!cell) cell = s.cellForRowAtIndexPath(*s.tableView(), ui::IndexPath::forRow(row, 0));
    return cell && cell->detailTextLabel() ? cell->detailTextLabel()->text() : "<none>";
  }
  static bool covered(OVTradePositionDetailController& s) {
    auto c = ov_existingPageLoadView(*s.view());
    return c && !c->isHidden();
  }
};

TEST_F(PositionDetail, AsksForItsOrderAndShowsTheRows) {
  auto p = openPosition("1", "", "1.2345");
  ASSERT_TRUE(p);
  KitJournal::clear();
  auto screen = push(p);
  const auto sent = lastRequest(kDetail).at("params").as_object();
  EXPECT_EQ(sent.at("orderId"), boost::json::value(std::to_string(p->orderId)));
  EXPECT_EQ(sent.at("accountId"), "D10001");
  EXPECT_FALSE(covered(*screen));
  EXPECT_EQ(rowValue(*screen, 1), std::to_string(p->orderId));
  EXPECT_EQ(rowValue(*screen, 2), "--/" + screen->positionModel->tp);
  EXPECT_EQ(rowValue(*screen, 3), "1.00");
  EXPECT_EQ(screen->chartContentView->openPrice(), screen->positionModel->openPrice);
  EXPECT_EQ(screen->detailPriceView->openPriceView->valueLabel()->text(), screen->positionModel->openPrice);
  bool logged = false;
  for (const auto& line : KitJournal::lines())
    if (line.find("view_order_detail") != std::string::npos && line.find("\"symbolId\":\"EURUSD\"") != std::string::npos)
      logged = true;
  EXPECT_TRUE(logged);
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  const auto png = std::filesystem::path(dir ? dir : ::testing::TempDir()) / "position-detail.png";
  waitFor([] { return false; }, 1);
  window_->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window_, png.string(), 2));
}

TEST_F(PositionDetail, AFailedDetailCanBeAskedForAgain) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  control().fault({{"path", kDetail}, {"code", 500}, {"msg", "busy"}});
  auto screen = push(p, false);
  EXPECT_TRUE(waitFor([&] { return control().requests(kDetail).size() == 1 && covered(*screen); }));
  settle();
  EXPECT_FALSE(screen->positionModel);
  EXPECT_EQ(rowValue(*screen, 2), "--/--");
  EXPECT_EQ(rowValue(*screen, 6), "--");
  control().clearFaults();
  auto view = ov_existingPageLoadView(*screen->view());
  ASSERT_TRUE(view);
  view->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(waitFor([&] { return screen->positionModel != nullptr; }));
  EXPECT_EQ(control().requests(kDetail).size(), 2u);
  EXPECT_FALSE(covered(*screen));
}

TEST_F(PositionDetail, ClosingPartLeavesTheRestAndClosingAllLeavesTheScreen) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  auto screen = push(p);
  screen->positionModel->tradeOpen = true;
  screen->p_onCloseAction();
  settle();
  auto sheets = testsupport::listedPopups<OVTradePositionCloseView>();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_FALSE(sheets[0]->showQuickClose);
  sheets[0]->lotsEditView->updateTextFiled("0.3");
  sheets[0]->p_onConfirmAction();
  EXPECT_TRUE(waitFor([&] { return rowValue(*screen, 3) == "0.7"; }));
  EXPECT_EQ(nav_->topViewController(), screen);

  screen->p_onCloseAction();
  settle();
  sheets = testsupport::listedPopups<OVTradePositionCloseView>();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]->lotsEditView->textField->text(), "0.7");
  sheets[0]->lotsEditView->updateTextFiled("0.70");  // the same amount written otherwise
  sheets[0]->p_onConfirmAction();
  EXPECT_TRUE(waitFor([&] { return nav_->topViewController() == root_; })) << "nothing left to show";
}

TEST_F(PositionDetail, SavedStopsShowInTheRowsAndAClosedMarketOnlyAlerts) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  auto screen = push(p);
  screen->positionModel->tradeOpen = true;
  screen->p_onSettingAction();
  settle();
  auto sheets = testsupport::listedPopups<OVTradePositionSettingView>();
  ASSERT_EQ(sheets.size(), 1u);
  sheets[0]->p_onSwitchChanged(true, true);
  settle();
  sheets[0]->p_onConfirmAction();
  EXPECT_TRUE(waitFor([&] { return rowValue(*screen, 2) != "--/--"; }));
  EXPECT_EQ(rowValue(*screen, 2), "--/" + screen->positionModel->tp);
  waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);

  for (double next : {0.0, 1766016000000.0}) {
    testsupport::clearListedPopups();
    screen->positionModel->tradeOpen = false;
    screen->positionModel->nextOpenTime = next;
    screen->p_onCloseAction();
    screen->p_onSettingAction();
    EXPECT_TRUE(testsupport::listedPopups<OVTradePositionCloseView>().empty());
    EXPECT_TRUE(testsupport::listedPopups<OVTradePositionSettingView>().empty());
    EXPECT_EQ(testsupport::listedPopups<OVPopup>().size(), next > 0 ? 2u : 0u);
  }
}

TEST_F(PositionDetail, FollowsOnlyItsOwnPosition) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  auto screen = push(p);
  const std::string price = screen->detailPriceView->openLabel->text();
  const std::string profit = screen->profitCell ? screen->profitCell->profitLabel->text() : "";
  OVMarketsSocket::sharedInstance().p_onReceivedQuotationBody(R"({"s":"GBPUSD","t":1,"a":"9.1","b":"9.0"})");
  auto other = std::make_shared<OVTradePositionModel>(*p);
  other->orderId = p->orderId + 1000;
  other->currentPrice = "7.77777";
  screen->onMTAccountManagerPositionChanged(other);
  EXPECT_EQ(screen->detailPriceView->openLabel->text(), price);
  ASSERT_TRUE(screen->profitCell);
  EXPECT_EQ(screen->profitCell->profitLabel->text(), profit);

  auto mine = std::make_shared<OVTradePositionModel>(*p);
  mine->currentPrice = "1.23456";
  mine->profit = "42";
  screen->onMTAccountManagerPositionChanged(mine);
  EXPECT_EQ(screen->detailPriceView->openLabel->text(), "1.23456");
  EXPECT_EQ(screen->profitCell->profitLabel->text(), "$42.00");
  EXPECT_EQ(rowValue(*screen, 3), "1.00") << "the fixed rows stay";
}

TEST_F(PositionDetail, OpenPriceMarkerOnlyOnThePositionsOwnSymbol) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  auto screen = push(p);
  const std::string marker = screen->chartContentView->openPrice();
  ASSERT_FALSE(marker.empty());
  screen->resetSymbolCode("GBPUSD", "Pound", "");
  EXPECT_EQ(screen->chartContentView->openPrice(), "");
  EXPECT_EQ(screen->detailPriceView->openPriceView->valueLabel()->text(), screen->positionModel->openPrice)
      << "the price block keeps the position";
  screen->resetSymbolCode("EURUSD", "Euro", "");
  EXPECT_EQ(screen->chartContentView->openPrice(), marker);
}

}  // namespace
