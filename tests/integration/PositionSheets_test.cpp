// The position sheets against the simulated broker: the close sheet (lots it accepts or refuses,
// partial and whole closes, a refusal shown on the sheet, no second close while one runs, live
// figures) and the stop-loss and take-profit sheet (proposed levels, bounds, the checks before
// the update leaves, what it sends and what the position holds afterwards).
#include "DemoPositionsFixture.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVNumberEditView.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/VW/OVTradePositionCloseView.h"
#include "TRADE/VW/OVTradePositionSettingView.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "Services/KitJournal.h"
#include "ACCOUNT/VW/OVApplicationTradingProfitPopup.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "support/RenderPath.h"
#include "support/WelcomeBonus.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using resttest::DemoPositionsTest;
using testsupport::account;

constexpr const char* kClose = "/trade/order/close";
constexpr const char* kUpdate = "/trade/order/update";

// A BUY position of EURUSD at 1.10000 with the given stop distance in ticks of 0.00001.
std::shared_ptr<OVTradePositionModel> stopsPosition(int64_t limitLevel, const char* direction = "BUY") {
  auto p = std::make_shared<OVTradePositionModel>();
  p->orderId = 7;
  p->direction = direction;
  p->symbol = "EURUSD";
  p->openPrice = "1.09900";
  p->currentPrice = "1.10000";
  p->volume = "1.00";
  p->contractSize = "100000";
  p->profitAskExchangeRate = "1";
  p->profitBidExchangeRate = "1";
  p->tickSize = "0.00001";
  p->priceScale = 5;
  p->limitLevel = limitLevel;
  p->u_limitLevelPrice = mx_decimalWithType(2, std::to_string(limitLevel), "0.00001").value_or("0");
  p->tradeOpen = true;
  return p;
}

class PositionSheets : public DemoPositionsTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({{"Net_Error", "Network error"}, {"Deal_Buy", "Deal_Buy"}, {"Deal_Sell", "Deal_Sell"},
                                  {"Deal_StopLoss", "Deal_StopLoss"}, {"Deal_TakeProfit", "Deal_TakeProfit"},
                                  {"Deal_InvalidTakeProfit", "Deal_InvalidTakeProfit"},
                                  {"Deal_InvalidStopLoss", "Deal_InvalidStopLoss"}});
    showAndSignIn();
    OVCustomerRewardInfoManager::sharedManager().bonusInfoModel.reset();
  }
  static std::optional<std::string> hudMessage(const ui::View& on) {
    auto h = ui::ProgressHUD::forView(on);
    if (!h || h->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return h->label()->text();
  }

  const OVTradePositionModel* find(int64_t orderId) const {
    for (const auto& p : m().positionArray())
      if (p->orderId == orderId) return p.get();
    return nullptr;
  }
  std::shared_ptr<OVTradePositionCloseView> showClose(const std::shared_ptr<OVTradePositionModel>& p,
                                                      std::vector<std::string>* closed, bool quick = false) {
    auto sheet = OVTradePositionCloseView::showPositionClose(
        p, quick, root_, [closed](const std::string& lots) { if (closed) closed->push_back(lots); });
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

  std::shared_ptr<OVTradePositionSettingView> showStops(const std::shared_ptr<OVTradePositionModel>& p,
                                                       std::vector<std::shared_ptr<OVTradePositionModel>>* saved) {
    auto sheet = OVTradePositionSettingView::showPositionEdit(
        p, root_, [saved](const std::shared_ptr<OVTradePositionModel>& m) { if (saved) saved->push_back(m); });
    settle();
    return sheet;
  }
  // Opens a position into `p` and shows its stops sheet with the take-profit switched on.
  std::shared_ptr<OVTradePositionSettingView> showTakeProfitSheet(std::shared_ptr<OVTradePositionModel>& p,
                                                                 std::vector<std::shared_ptr<OVTradePositionModel>>* saved) {
    p = openPosition("1");
    if (!p) return nullptr;
    auto sheet = showStops(p, saved);
    sheet->p_onSwitchChanged(true, true);
    settle();
    return sheet;
  }
  void shot(const std::string& name) {
    settle();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name), 2)) << name;
  }
  static std::string stopName(OVTradePositionSettingView& s, bool takeProfit) {
    const auto& row = takeProfit ? s.tpCell : s.slCell;
    return row ? row->nameLabel->text() : "<none>";
  }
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
  shot("position-close-sheet.png");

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
  // The move between the two prices is the arrow picture the position rows use, not typed.
  EXPECT_EQ(sheet->infoLabel->text(), "Deal_Sell EURUSD 1.10000 \uFFFC 1.10020");
  ASSERT_TRUE(sheet->infoLabel->attributedText());
  EXPECT_EQ(sheet->profitCell->detailTextLabel()->text(), "-$3.50");
  EXPECT_EQ(sheet->profitCell->detailTextLabel()->textColor(), OVMarketsUtil::currencyColor(std::string("-1"), OVMarketsUtil::priceTextColors()));
  EXPECT_EQ(sheet->lotsEditView->textField->text(), "0.4") << "the entry stays as the user left it";
}

TEST_F(PositionSheets, StopSwitchedOnProposesALevelOneAndAHalfStopDistancesAway) {
  struct Case {
    int64_t limitLevel;
    const char* direction;
    bool takeProfit;
    const char* level;
    const char* name;
  };
  const Case cases[] = {
      {10, "BUY", false, "1.09985", "Deal_StopLoss ≤ 1.09990"},
      {10, "BUY", true, "1.10015", "Deal_TakeProfit ≥ 1.10010"},
      {1, "BUY", false, "1.09999", "Deal_StopLoss ≤ 1.09999"},  // 1.5 ticks cut to 1: on the bound
      {0, "BUY", false, "1.1", "Deal_StopLoss ≤ 1.10000"},  // the current price, written plainly
      {10, "SELL", false, "1.10015", "Deal_StopLoss ≥ 1.10010"},
      {10, "SELL", true, "1.09985", "Deal_TakeProfit ≤ 1.09990"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.direction) + " " + c.name);
    auto sheet = showStops(stopsPosition(c.limitLevel, c.direction), nullptr);
    EXPECT_FALSE(sheet->sl);
    EXPECT_FALSE(sheet->tp);
    EXPECT_FALSE(std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(c.takeProfit ? sheet->tpCell : sheet->slCell));
    sheet->p_onSwitchChanged(c.takeProfit, true);
    settle();
    EXPECT_EQ((c.takeProfit ? sheet->tp : sheet->sl).value_or("<none>"), c.level);
    EXPECT_EQ(stopName(*sheet, c.takeProfit), c.name);
    const auto& row = c.takeProfit ? sheet->tpCell : sheet->slCell;
    ASSERT_TRUE(row && row->limitView);
    EXPECT_EQ(row->limitView->textField->text(), c.level);
    EXPECT_TRUE(row->limitView->isLegalValue());
    sheet->p_onCloseButtonAction();
    settle();
  }
}

TEST_F(PositionSheets, StopsAreCheckedTakeProfitFirstBeforeAnythingIsSent) {
  control().clearRequests();
  auto p = stopsPosition(10);
  p->sl = "1.09995";  // inside the stop distance
  p->tp = "1.10005";
  auto sheet = showStops(p, nullptr);
  EXPECT_EQ(sheet->sl, "1.09995");
  EXPECT_EQ(sheet->tp, "1.10005");
  sheet->p_onConfirmAction();
  EXPECT_EQ(hudMessage(*sheet), "Deal_InvalidTakeProfit") << "only the first illegal level is reported";
  EXPECT_TRUE(sheet->tpCell->hasAnimations());
  settle();
  sheet->tpCell->limitView->updateTextFiled("1.10020");
  sheet->tp = "1.10020";
  sheet->p_onConfirmAction();
  EXPECT_EQ(hudMessage(*sheet), "Deal_InvalidStopLoss");
  settle();
  sheet->slCell->limitView->updateTextFiled("");
  sheet->sl = "";
  sheet->p_onConfirmAction();
  EXPECT_EQ(hudMessage(*sheet), "Deal_InvalidStopLoss") << "an emptied level is not legal";
  EXPECT_TRUE(control().requests(kUpdate).empty());
}

TEST_F(PositionSheets, SavedStopsReachTheBrokerThePositionAndTheManager) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  std::vector<std::shared_ptr<OVTradePositionModel>> saved;
  auto sheet = showStops(p, &saved);
  const double folded = sheet->frame().height();
  sheet->p_onSwitchChanged(false, true);
  settle();
  const double one = sheet->frame().height();
  EXPECT_GT(one, folded) << "unfolding grows the sheet";
  sheet->p_onSwitchChanged(true, true);
  settle();
  const double both = sheet->frame().height();
  EXPECT_GT(both, one);
  EXPECT_DOUBLE_EQ(sheet->frame().maxY(), window_->bounds().maxY()) << "it grows upwards";
  shot("position-stops-sheet.png");
  const std::string sl = sheet->sl.value_or(""), tp = sheet->tp.value_or("");
  KitJournal::clear();
  sheet->p_onConfirmAction();
  EXPECT_TRUE(waitFor([&] { return !saved.empty(); }));
  settle();
  const auto sent = lastRequest(kUpdate).at("params").as_object();
  EXPECT_EQ(sent.at("orderId"), boost::json::value(std::to_string(p->orderId)));
  EXPECT_EQ(sent.at("sl"), boost::json::value(sl));
  EXPECT_EQ(sent.at("tp"), boost::json::value(tp));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], p) << "the opener's own position";
  EXPECT_EQ(p->sl, sl);
  EXPECT_EQ(p->tp, tp);
  bool logged = false;
  for (const auto& line : KitJournal::lines())
    if (line.find("edit_sltp") != std::string::npos && line.find("\"symboldId\":\"EURUSD\"") != std::string::npos)
      logged = true;
  EXPECT_TRUE(logged);

  // Held by the broker: a fresh list carries them.
  std::optional<OVTradePositionList> list;
  m().asyncPositonListOnCompletionBlock([&](const std::optional<OVTradePositionList>& l) { list = l; });
  ASSERT_TRUE(waitFor([&] { return list.has_value(); }));
  ASSERT_TRUE(find(p->orderId));
  EXPECT_EQ(OVMarketsUtil::compare(find(p->orderId)->sl, sl), 0);
  EXPECT_EQ(OVMarketsUtil::compare(find(p->orderId)->tp, tp), 0);

  // Switched off, the level goes as "0" and is gone afterwards.
  saved.clear();
  auto again = showStops(m().positionArray().back(), &saved);
  const double reopened = again->frame().height();
  again->p_onSwitchChanged(false, false);
  settle();
  EXPECT_DOUBLE_EQ(again->frame().height(), reopened) << "folding does not shrink the sheet";
  again->p_onConfirmAction();
  EXPECT_TRUE(waitFor([&] { return !saved.empty(); }));
  EXPECT_EQ(lastRequest(kUpdate).at("params").at("sl"), "0");
  EXPECT_TRUE(saved[0]->sl.empty());
  EXPECT_FALSE(saved[0]->tp.empty());
  settle();
  ASSERT_TRUE(find(p->orderId));
  EXPECT_TRUE(find(p->orderId)->sl.empty()) << "the manager's copy too";
}

TEST_F(PositionSheets, StopsRefusedByTheBrokerStayOnTheSheet) {
  std::shared_ptr<OVTradePositionModel> p;
  std::vector<std::shared_ptr<OVTradePositionModel>> saved;
  auto sheet = showTakeProfitSheet(p, &saved);
  ASSERT_TRUE(sheet);
  control().fault({{"path", kUpdate}, {"code", 1002}, {"msg", "Stops too close"}});
  sheet->p_onConfirmAction();
  EXPECT_TRUE(waitFor([&] { return hudMessage(*sheet) == std::optional<std::string>("Stops too close"); }));
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(p->tp.empty()) << "nothing written";
  EXPECT_EQ(testsupport::listedPopups<OVTradePositionSettingView>().size(), 1u);
  tapDim();
  EXPECT_TRUE(testsupport::listedPopups<OVTradePositionSettingView>().empty()) << "with the answer in, the dim closes it";
}

// While the new stops are in flight a tap on the dim leaves the sheet up: the accepted levels
// reach the position.
TEST_F(PositionSheets, StopsInFlightSurviveATapOnTheDim) {
  std::shared_ptr<OVTradePositionModel> p;
  std::vector<std::shared_ptr<OVTradePositionModel>> saved;
  auto sheet = showTakeProfitSheet(p, &saved);
  ASSERT_TRUE(sheet);
  const std::string tp = sheet->tp.value_or("");
  control().fault({{"path", kUpdate}, {"hold", true}});
  sheet->p_onConfirmAction();
  tapDim();
  EXPECT_EQ(testsupport::listedPopups<OVTradePositionSettingView>().size(), 1u) << "the sheet stays while in flight";
  releaseWhenHeld(kUpdate);
  ASSERT_TRUE(waitFor([&] { return !saved.empty(); }));
  EXPECT_EQ(p->tp, tp);
  ASSERT_TRUE(find(p->orderId));
  EXPECT_EQ(find(p->orderId)->tp, tp) << "the manager's copy too";
}

TEST_F(PositionSheets, AProfitableCloseOnTheLiveAccountBeforeAFirstDepositCongratulatesASecondLater) {
  // A user who has not funded his account yet (the demo user has: his summary, once loaded, says so).
  testsupport::knownWelcomeBonus().finishFirstDeposit = false;
  m().accountList = {account("L10001", "LIVE")};
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  p->profit = "25";
  auto sheet = showClose(p, nullptr);
  sheet->lotsEditView->updateTextFiled("0.5");
  confirm(*sheet);
  EXPECT_TRUE(testsupport::listedPopups<OVApplicationTradingProfitPopup>().empty());
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVApplicationTradingProfitPopup>().empty(); }, 2));
  const auto popup = testsupport::listedPopups<OVApplicationTradingProfitPopup>().front();
  EXPECT_EQ(popup->position->volume, "0.5");
  ASSERT_TRUE(popup->profitLabel->attributedText());
  EXPECT_EQ(popup->profitLabel->attributedText()->string(), "+$12.50") << "the profit of the lots closed";
  shot("profit-popup.png");
}

}  // namespace
