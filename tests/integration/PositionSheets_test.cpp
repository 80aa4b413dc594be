// The position sheets against the simulated broker: the close sheet (lots it accepts or refuses,
// partial and whole closes, a refusal shown on the sheet, no second close while one runs, live
// figures) and the stop-loss and take-profit sheet (proposed levels, bounds, the checks before
// the update leaves, what it sends and what the position holds afterwards).
#include "RestFixture.h"
#include "support/TradeAccounts.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVNumberEditView.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/VW/OVTradePositionCloseView.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"

#include <functional>
#include <string>

namespace {

using resttest::RestTest;
using testsupport::account;

constexpr const char* kClose = "/trade/order/close";

class PositionSheets : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({{"Net_Error", "Network error"}, {"Deal_Buy", "Deal_Buy"}, {"Deal_Sell", "Deal_Sell"},
                                  {"Deal_StopLoss", "Deal_StopLoss"}, {"Deal_TakeProfit", "Deal_TakeProfit"},
                                  {"Deal_InvalidTakeProfit", "Deal_InvalidTakeProfit"},
                                  {"Deal_InvalidStopLoss", "Deal_InvalidStopLoss"}});
    window_ = std::make_shared<ui::Window>();
    window_->setRootViewController(nav_);
    window_->makeKeyAndVisible();
    waitFor([&] { return screen_->isViewLoaded(); });
    logIn();
    m().reset();
    m().accountList = {account("D10001", "DEMO")};
    OVCustomerRewardInfoManager::sharedManager().bonusInfoModel.reset();
    testsupport::clearListedPopups();
  }
  void TearDown() override {
    m().reset();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);
    testsupport::clearListedPopups();
    window_.reset();
    RestTest::TearDown();
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }
  static bool waitFor(const std::function<bool()>& done, double seconds = 10) {
    return foundation::RunLoop::main().runUntil(done, seconds);
  }
  void settle() {
    waitFor([] { return false; }, 0.6);
    window_->layoutIfNeeded();
  }
  static std::optional<std::string> hudMessage(const ui::View& on) {
    auto h = ui::ProgressHUD::forView(on);
    if (!h || h->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return h->label()->text();
  }

  // Opens `lots` of EURUSD at the broker and loads the positions; answers the new one.
  std::shared_ptr<OVTradePositionModel> openPosition(const char* lots, const char* sl = "", const char* tp = "") {
    const OVResponse opened = answer([&](OVCompletionClosure d) {
      return OVTradeNetwork::openOrderWithSymbolCode(std::string("EURUSD"), 0, std::string(lots), std::string(""),
                                                     std::string(sl), std::string(tp), std::nullopt, std::nullopt, d);
    });
    EXPECT_EQ(opened.responseCode, 200) << opened.responseMessage;
    std::optional<OVTradePositionList> list;
    m().asyncPositonListOnCompletionBlock([&](const std::optional<OVTradePositionList>& l) { list = l; });
    EXPECT_TRUE(waitFor([&] { return list.has_value(); }));
    std::shared_ptr<OVTradePositionModel> newest;
    for (const auto& p : m().positionArray())
      if (!newest || p->orderId > newest->orderId) newest = p;
    return newest;
  }
  const OVTradePositionModel* find(int64_t orderId) const {
    for (const auto& p : m().positionArray())
      if (p->orderId == orderId) return p.get();
    return nullptr;
  }
  std::shared_ptr<OVTradePositionCloseView> showClose(const std::shared_ptr<OVTradePositionModel>& p,
                                                      std::vector<std::string>* closed, bool quick = false) {
    auto sheet = OVTradePositionCloseView::showPositionClose(
        p, quick, screen_, [closed](const std::string& lots) { if (closed) closed->push_back(lots); });
    settle();
    sheet->tableView->layoutIfNeeded();
    return sheet;
  }
  // Confirms and waits until the close has been answered.
  void confirm(OVTradePositionCloseView& sheet) {
    sheet.p_onConfirmAction();
    waitFor([&] { return !sheet.closing(); });
    settle();
  }

  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<ui::ViewController> screen_ = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav_ = std::make_shared<ui::NavigationController>(screen_);
};

TEST_F(PositionSheets, CloseSheetStartsAtTheWholePositionAndClosesWhatItShows) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  std::vector<std::string> closed;
  auto sheet = showClose(p, &closed);
  EXPECT_EQ(sheet->lotsEditView->textField->text(), p->volume) << "exactly the position's lots text";
  EXPECT_EQ(sheet->tableView->numberOfRowsInSection(0), 2);
  EXPECT_DOUBLE_EQ(sheet->tableView->bounds().size.height, 155) << "room for three rows with two shown";
  EXPECT_FALSE(sheet->quickCloseSwitch);

  sheet->lotsEditView->updateTextFiled("0.5");
  confirm(*sheet);
  EXPECT_EQ(closed, std::vector<std::string>{"0.5"});
  EXPECT_EQ(lastRequest(kClose).at("params").at("volume"), "0.5");
  ASSERT_TRUE(find(p->orderId));
  EXPECT_EQ(find(p->orderId)->volume, "0.5");
  EXPECT_TRUE(testsupport::listedPopups<OVTradePositionCloseView>().empty()) << "the sheet has gone";

  closed.clear();
  auto rest = showClose(p, &closed);
  EXPECT_EQ(rest->lotsEditView->textField->text(), "0.5");
  confirm(*rest);
  EXPECT_EQ(closed, std::vector<std::string>{"0.5"});
  EXPECT_FALSE(find(p->orderId)) << "the rest closed the position";
}

TEST_F(PositionSheets, CloseSheetRefusesLotsItCannotCloseWithoutSending) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  control().clearRequests();
  auto sheet = showClose(p, nullptr);
  for (const char* lots : {"1.01", "2", "", "0", "0.001", "0.005", "0.123"}) {
    SCOPED_TRACE(std::string("lots \"") + lots + "\"");
    sheet->lotsEditView->updateTextFiled(lots);
    sheet->p_onConfirmAction();
    EXPECT_FALSE(sheet->closing());
    EXPECT_TRUE(sheet->lotsEditView->hasAnimations()) << "the stepper shakes";
    settle();
  }
  EXPECT_TRUE(control().requests(kClose).empty());
  ASSERT_TRUE(find(p->orderId));
  EXPECT_EQ(find(p->orderId)->volume, "1.00");
}

TEST_F(PositionSheets, CloseSheetKeepsARefusalOnItselfAndSendsOneCloseAtATime) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  std::vector<std::string> closed;
  auto sheet = showClose(p, &closed);
  control().fault({{"path", kClose}, {"code", 1001}, {"msg", "Market busy"}});
  confirm(*sheet);
  EXPECT_EQ(hudMessage(*sheet), "Market busy");
  EXPECT_TRUE(closed.empty());
  EXPECT_EQ(testsupport::listedPopups<OVTradePositionCloseView>().size(), 1u) << "the sheet stays";
  EXPECT_EQ(sheet->lotsEditView->textField->text(), "1.00");

  control().clearFaults();
  control().clearRequests();
  control().fault({{"path", kClose}, {"hold", true}});
  sheet->lotsEditView->updateTextFiled("0.3");
  sheet->p_onConfirmAction();
  EXPECT_TRUE(sheet->closing());
  EXPECT_FALSE(sheet->confirmButton->isEnabled());
  EXPECT_TRUE(ui::ProgressHUD::forView(*sheet));
  sheet->p_onConfirmAction();
  releaseWhenHeld(kClose);
  waitFor([&] { return !sheet->closing(); });
  settle();
  EXPECT_EQ(control().requests(kClose).size(), 1u) << "a second tap while closing sends nothing";
  EXPECT_EQ(closed, std::vector<std::string>{"0.3"});
}

TEST_F(PositionSheets, CloseSheetFollowsItsPositionLive) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  auto sheet = showClose(p, nullptr, true);
  ASSERT_TRUE(sheet->quickCloseSwitch);
  EXPECT_EQ(sheet->tableView->numberOfRowsInSection(0), 3);
  sheet->lotsEditView->updateTextFiled("0.4");

  auto other = std::make_shared<OVTradePositionModel>(*p);
  other->orderId = p->orderId + 1000;
  other->currentPrice = "9.99999";
  sheet->onMTAccountManagerPositionChanged(other);
  auto ticked = std::make_shared<OVTradePositionModel>(*p);
  ticked->openPrice = "1.10000";
  ticked->currentPrice = "1.10020";
  ticked->profit = "-3.5";
  sheet->onMTAccountManagerPositionChanged(ticked);
  EXPECT_EQ(sheet->infoLabel->text(), "Deal_Sell EURUSD  1.10000->1.10020");
  EXPECT_EQ(sheet->profitCell->detailTextLabel()->text(), "-$3.50");
  EXPECT_EQ(sheet->profitCell->detailTextLabel()->textColor(), OVMarketsUtil::currencyColor(std::string("-1")));
  EXPECT_EQ(sheet->lotsEditView->textField->text(), "0.4") << "the entry stays as the user left it";
}

}  // namespace
