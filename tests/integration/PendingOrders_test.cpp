// The pending orders against the simulated broker: the list (what it asks for and when, live
// prices, empty and failed states), the cancel popup, the edit sheet (bounds, checks, what it
// sends and what the shared order holds afterwards) and the detail screen's callbacks.
#include "DemoPositionsFixture.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "MARKETS/ML/OVTradePendingModel.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "MARKETS/VW/OVNumberEditView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/API/OVTradeQueryNetwork.h"
#include "TRADE/VC/OVTradePendingController.h"
#include "TRADE/VC/OVTradePendingDetailController.h"
#include "TRADE/VW/OVTradePendingCancelView.h"
#include "TRADE/VW/OVTradePendingDetailPriceView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "TRADE/VW/OVTradePendingEditView.h"
#include "TRADE/VW/OVTradePendingHungEditCell.h"
#include "TRADE/VW/OVTradePendingListCell.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "support/RenderPath.h"
#include "support/MarketQuote.h"

#include <string>
#include <vector>

namespace {

using resttest::DemoPositionsTest;
using testsupport::account;
using testsupport::marketQuote;

constexpr const char* kPendingList = "/trade/query/pendingRealtime/list";
constexpr const char* kPendingCancel = "/trade/pending/cancel";
constexpr const char* kPendingUpdate = "/trade/pending/update";

// An order of EURUSD as the list answers it, for the sheets' own arithmetic.
std::shared_ptr<OVTradePendingModel> order(const char* type, const char* direction = "BUY") {
  auto p = std::make_shared<OVTradePendingModel>();
  p->orderId = 9;
  p->symbol = "EURUSD";
  p->direction = direction;
  p->type = type;
  p->volume = "0.10";
  p->pendingPrice = "1.08000";
  p->currentPrice = "1.08500";
  p->tickSize = "0.00001";
  p->priceScale = 5;
  p->limitLevel = 30;
  p->u_limitLevelPrice = "0.0003";
  p->contractSize = "100000";
  p->profitAskExchangeRate = "1";
  p->tradeOpen = true;
  return p;
}

class PendingOrders : public DemoPositionsTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn(
        {{"Net_Error", "Network error"}, {"Deal_Buy", "Deal_Buy"}, {"Deal_Sell", "Deal_Sell"}, {"Deal_Lot", "Deal_Lot"},
         {"Common_Price", "Common_Price"}, {"Load_Tip_Empty", "Load_Tip_Empty"},
         {"Empty_Btn_OpenPosition", "Empty_Btn_OpenPosition"}, {"Position_SL", "Position_SL"},
         {"Position_TP", "Position_TP"}, {"Deal_InvalidPendingPrice", "Deal_InvalidPendingPrice"},
         {"Deal_InvalidTakeProfit", "Deal_InvalidTakeProfit"}, {"Deal_InvalidStopLoss", "Deal_InvalidStopLoss"},
         {"Load_Btn_Retry", "Load_Btn_Retry"}});
    showAndSignIn();
    clearBook();
    control().clearRequests();
  }

  // Every pending order of the demo account cancelled, so each test starts from an empty book.
  void clearBook() {
    const OVResponse listed = answer([](OVCompletionClosure d) {
      return OVTradeQueryNetwork::getPendingListWithModelClass(OVModelClass::of<OVTradePendingModel>(), d);
    });
    if (const auto* rows = std::get_if<OVModelClass::Models>(&listed.responseModels))
      for (const auto& row : *rows) {
        const auto id = std::static_pointer_cast<OVTradePendingModel>(row)->orderId;
        answer([&](OVCompletionClosure d) {
          return OVTradeNetwork::cancelPendingOrderWithOrderId(boost::json::value(std::to_string(id)), std::nullopt, d);
        });
      }
  }
  // Places an order at the broker as the order ticket does; answers its id.
  int64_t place(const char* symbol, int64_t side, const char* price, const char* sl = "", const char* tp = "") {
    const OVResponse r = answer([&](OVCompletionClosure d) {
      return OVTradeNetwork::addPendingOrderWithSymbolCode(std::string(symbol), side, std::string("0.10"),
                                                           std::string(price), std::string(sl), std::string(tp),
                                                           std::nullopt, d);
    });
    EXPECT_EQ(r.responseCode, 200) << r.responseMessage;
    const auto* id = r.responseData.is_object() ? r.responseData.get_object().if_contains("orderId") : nullptr;
    return id ? id->to_number<int64_t>() : 0;
  }
  // The list pushed on the stack and loaded.
  std::shared_ptr<OVTradePendingController> showList(size_t rows) {
    auto list = std::make_shared<OVTradePendingController>();
    nav_->pushViewController(list, false);
    settle();
    list->loadListData();
    EXPECT_TRUE(waitFor([&] { return !control().requests(kPendingList).empty() && list->dataSourceArray.size() == rows; }));
    settle();
    return list;
  }
  std::shared_ptr<OVTradePendingModel> listed(OVTradePendingController& list, int64_t orderId) {
    for (size_t i = 0; i < list.dataSourceArray.size(); ++i)
      if (list.pendingAt(i)->orderId == orderId) return list.pendingAt(i);
    return nullptr;
  }
  static std::shared_ptr<OVTradePendingListCell> cellAt(OVTradePendingController& list, size_t row) {
    return std::dynamic_pointer_cast<OVTradePendingListCell>(
        list.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(int64_t(row), 0)));
  }
  static std::shared_ptr<PageLoadView> cover(OVTradePendingController& list) {
    for (const ui::ViewPtr& host : std::vector<ui::ViewPtr>{list.tableView(), list.view()})
      if (auto c = ov_existingPageLoadView(*host); c && !c->isHidden()) return c;
    return nullptr;
  }
  static std::optional<std::string> hudMessage(const ui::View& on) {
    auto h = ui::ProgressHUD::forView(on);
    if (!h || h->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return h->label()->text();
  }
  void shot(const std::string& name) {
    settle();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name), 2)) << name;
  }
  std::shared_ptr<OVTradePendingEditView> showEdit(const std::shared_ptr<OVTradePendingModel>& p,
                                                   std::vector<std::shared_ptr<OVTradePendingModel>>* saved) {
    auto sheet = OVTradePendingEditView::showPendingEdit(
        p, root_, [saved](const std::shared_ptr<OVTradePendingModel>& m) { if (saved) saved->push_back(m); });
    settle();
    sheet->tableView->layoutIfNeeded();
    return sheet;
  }
  // Confirms a sheet and waits for its answer (or its refusal to send).
  void confirm(OVTradePendingEditView& sheet, size_t updatesBefore) {
    sheet.p_onConfirmAction();
    EXPECT_TRUE(waitFor([&] {
      return control().requests(kPendingUpdate).size() > updatesBefore &&
             (hudMessage(sheet).has_value() || !ui::ProgressHUD::forView(sheet));
    }));
    settle();
  }
};

TEST_F(PendingOrders, TheListAsksWithTheAccountOnlyAndNeverWithoutAUsableAccount) {
  struct Case {
    const char* name;
    std::vector<OVTradeAccountModel> accounts;
    bool expired;
    size_t requests;
  } cases[] = {
      {"demo", {account("D10001", "DEMO")}, false, 1},
      {"expired demo", {account("D10001", "DEMO")}, true, 0},
      {"no account", {}, false, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    control().clearRequests();
    if (c.expired) c.accounts[0].expired = true;
    m().accountList = c.accounts;
    auto list = std::make_shared<OVTradePendingController>();
    nav_->pushViewController(list, false);
    settle();
    list->loadListData();
    waitFor([] { return false; }, 0.5);
    const auto sent = control().requests(kPendingList);
    ASSERT_EQ(sent.size(), c.requests);
    if (c.requests) { EXPECT_EQ(sent[0].at("params").as_object(), (boost::json::object{{"accountId", "D10001"}})); }
    nav_->popToRootViewController(false);
    settle();
  }
}

TEST_F(PendingOrders, OneQuoteMovesEveryOrderOfItsSymbolOnItsOwnSide) {
  const auto buy = place("EURUSD", 0, "1.00000");
  const auto sell = place("EURUSD", 1, "1.20000");
  const auto gold = place("XAUUSD", 0, "100.00");
  auto list = showList(3);
  auto& theme = OVApplicationThemeManager::sharedManager();
  // The card's price is text on the white card: the rise and fall text tones, a readable grey unmoved.
  const ui::Color grey = theme.subTitleColor;
  shot("pending-list.png");

  struct Step {
    const char* name;
    OVLatestMarketModel push;
    const char *buyText, *sellText;
    ui::Color buyColour, sellColour;
  };
  const Step steps[] = {
      {"first push", marketQuote("EURUSD", "1.30000", "0.90000"), "1.30000", "0.90000", theme.increasePriceTextColor,
       theme.decreasePriceTextColor},
      {"identical texts keep the colour", marketQuote("EURUSD", "1.30000", "0.90000"), "1.30000", "0.90000",
       theme.increasePriceTextColor, theme.decreasePriceTextColor},
      {"equal values written differently turn grey", marketQuote("EURUSD", "1.3000", "0.900000"), "1.3000", "0.900000",
       grey, grey},
      {"another symbol changes nothing", marketQuote("GBPUSD", "5", "5"), "1.3000", "0.900000", grey, grey},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    list->socket_onReceivedLatestQuotation(s.push);
    for (auto [id, text, colour] : {std::tuple{buy, s.buyText, s.buyColour}, std::tuple{sell, s.sellText, s.sellColour}}) {
      auto p = listed(*list, id);
      ASSERT_TRUE(p);
      EXPECT_EQ(p->currentPrice, text);
      // The visible card redrew from the order itself.
      for (size_t row = 0; row < 3; ++row)
        if (auto cell = cellAt(*list, row); cell && cell->pendingModel() == p) {
          EXPECT_EQ(cell->currentPriceView->titleLabel()->text(), text);
          EXPECT_EQ(cell->currentPriceView->titleLabel()->textColor(), colour);
        }
    }
  }
  EXPECT_NE(listed(*list, gold)->currentPrice, "5");
  EXPECT_EQ(control().requests(kPendingList).size(), 1u) << "a tick never reloads the list";
}

TEST_F(PendingOrders, AnOffScreenCardIsLeftAloneAndShowsTheLatestPriceWhenScrolledIn) {
  for (int i = 0; i < 7; ++i) place("EURUSD", 0, "1.00000");
  auto list = showList(7);
  ASSERT_FALSE(cellAt(*list, 6)) << "the last card is below the screen";
  list->socket_onReceivedLatestQuotation(marketQuote("EURUSD", "1.23456", "1.23450"));
  EXPECT_EQ(list->pendingAt(6)->currentPrice, "1.23456");
  list->tableView()->setContentOffset({0, 163 * 4});
  settle();
  auto cell = cellAt(*list, 6);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->currentPriceView->titleLabel()->text(), "1.23456");
}

TEST_F(PendingOrders, EmptyAndFailedAnswersShowTheirStatesAndEveryRetryAsksAgain) {
  auto list = showList(0);
  auto empty = cover(*list);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->textLable()->text(), "Load_Tip_Empty");
  EXPECT_EQ(empty->retryButton()->currentTitle().value_or(""), "Empty_Btn_OpenPosition");
  shot("pending-list-empty.png");

  for (int64_t code : {1001, 500}) {
    SCOPED_TRACE(code);
    control().fault({{"path", kPendingList}, {"code", code}, {"msg", "busy"}});
    const size_t before = control().requests(kPendingList).size();
    list->loadListData();
    ASSERT_TRUE(waitFor([&] { return control().requests(kPendingList).size() == before + 1; }));
    settle();
    auto failed = cover(*list);
    ASSERT_TRUE(failed);
    ASSERT_FALSE(failed->retryButton()->isHidden());
    if (code == 500) shot("pending-list-failed.png");
    control().clearFaults();
    failed->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_TRUE(waitFor([&] { return control().requests(kPendingList).size() == before + 2; })) << "retry re-asks";
    settle();
  }

  place("EURUSD", 0, "1.00000");
  list->loadListData();
  ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.size() == 1; }));
  settle();
  control().fault({{"path", kPendingList}, {"code", 1001}, {"msg", "busy"}});
  list->loadListData();
  ASSERT_TRUE(waitFor([&] { return hudMessage(*list->view()) == std::optional<std::string>("busy"); }));
  EXPECT_EQ(list->dataSourceArray.size(), 1u) << "a failure keeps the rows";
  EXPECT_FALSE(cover(*list));
}

TEST_F(PendingOrders, TheCancelPopupNamesTheOrderAndOnlyARefusalKeepsItOpen) {
  const auto id = place("EURUSD", 1, "1.20000");
  auto list = showList(1);
  auto pending = list->pendingAt(0);
  list->p_cancelPendingModel(pending);
  settle();
  auto popups = testsupport::listedPopups<OVTradePendingCancelView>();
  ASSERT_EQ(popups.size(), 1u);
  auto popup = popups[0];
  EXPECT_DOUBLE_EQ(popup->frame().width(), 375 * 0.6);
  EXPECT_EQ(popup->lotsLabel->text(), "Deal_Lot 0.10");
  EXPECT_GT(popup->lotsLabel->frame().width(), 50);
  EXPECT_GT(popup->lotsLabel->frame().height(), 0);
  EXPECT_EQ(popup->priceLabel->text(), "Common_Price 1.20000");
  EXPECT_EQ(popup->sideLabel->text(), "Deal_Sell");
  EXPECT_EQ(popup->sideLabel->backgroundColor(),
            OVApplicationThemeManager::fillUnderWhiteText(OVApplicationThemeManager::sharedManager().decreasePriceColor))
      << "the sell colour, darkened only as far as its white word needs";
  shot("pending-cancel.png");

  control().fault({{"path", kPendingCancel}, {"code", 1001}, {"msg", "Market busy"}});
  popup->p_onConfirmAction();
  ASSERT_TRUE(waitFor([&] { return hudMessage(*popup) == std::optional<std::string>("Market busy"); }));
  EXPECT_EQ(list->dataSourceArray.size(), 1u);
  EXPECT_EQ(testsupport::listedPopups<OVTradePendingCancelView>().size(), 1u);

  control().clearFaults();
  popup->p_onConfirmAction();
  ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.empty(); }));
  settle();
  const auto sent = control().requests(kPendingCancel);
  ASSERT_EQ(sent.size(), 2u) << "the second confirm sends again";
  EXPECT_EQ(sent[1].at("params").as_object(),
            (boost::json::object{{"accountId", "D10001"}, {"orderId", std::to_string(id)}}));
  EXPECT_TRUE(testsupport::listedPopups<OVTradePendingCancelView>().empty());
  EXPECT_EQ(control().requests(kPendingList).size(), 1u) << "the row goes without a new request";
  auto empty = cover(*list);
  ASSERT_TRUE(empty) << "the last order gone shows the empty state";
  EXPECT_EQ(empty->textLable()->text(), "Load_Tip_Empty");
}

TEST_F(PendingOrders, MarketClosedRefusesTheSheetsFromTheListButNotTheDetail) {
  place("EURUSD", 0, "1.00000");
  auto list = showList(1);
  auto pending = list->pendingAt(0);
  pending->tradeOpen = false;
  pending->nextOpenTime = 0;
  list->p_cancelPendingModel(pending);
  list->p_updatePending(pending);
  settle();
  EXPECT_TRUE(testsupport::listedPopups<OVBasePopup>().empty());

  auto detail = OVTradePendingDetailController::initWithPendingModel(pending);
  nav_->pushViewController(detail, false);
  settle();
  detail->p_onCloseAction();
  settle();
  EXPECT_EQ(testsupport::listedPopups<OVTradePendingCancelView>().size(), 1u);
  testsupport::listedPopups<OVTradePendingCancelView>()[0]->p_onCanacleAction();
  settle();
  detail->p_onSettingAction();
  settle();
  EXPECT_EQ(testsupport::listedPopups<OVTradePendingEditView>().size(), 1u);
}

TEST_F(PendingOrders, ThePendingPriceBoundFollowsTheTypeAndTheLivePrice) {
  struct Case {
    const char* type;
    const char* hint;
    const char *legal, *illegal;
  } cases[] = {
      {"BUY_LIMIT", "Common_Price<=1.08470", "1.08470", "1.08471"},
      {"SELL_STOP", "Common_Price<=1.08470", "1.08000", "1.08471"},
      {"BUY_STOP", "Common_Price>=1.08530", "1.08530", "1.08529"},
      {"SELL_LIMIT", "Common_Price>=1.08530", "1.10000", "1.08529"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto sheet = showEdit(order(c.type), nullptr);
    auto row = sheet->pendingPriceCell;
    ASSERT_TRUE(row);
    EXPECT_EQ(row->infoLabel->text(), c.hint);
    row->limitView->updateTextFiled(c.legal);
    EXPECT_TRUE(row->limitView->isLegalValue());
    row->limitView->updateTextFiled(c.illegal);
    EXPECT_FALSE(row->limitView->isLegalValue());
    if (std::string(c.type) == "BUY_LIMIT") { EXPECT_EQ(row->limitView->minValue, "0"); }
    sheet->p_onCloseButtonAction();
    settle();
  }

  // A tick moves the pending-price bound and leaves the stop rows' bounds alone.
  auto p = order("BUY_LIMIT");
  p->sl = "1.07000";
  auto sheet = showEdit(p, nullptr);
  auto slRow = std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(sheet->slCell);
  ASSERT_TRUE(slRow);
  const std::string slBound = slRow->infoLabel->text();
  sheet->socket_onReceivedLatestQuotation(marketQuote("EURUSD", "1.08600", "1.08590"));
  EXPECT_EQ(sheet->pendingPriceCell->infoLabel->text(), "Common_Price<=1.08570");
  EXPECT_EQ(slRow->infoLabel->text(), slBound);
  EXPECT_EQ(p->currentPrice, "1.08600");
}

TEST_F(PendingOrders, ConfirmChecksPendingPriceThenTakeProfitThenStopLoss) {
  struct Case {
    const char* name;
    const char* pendingPrice;
    const char* tp;  // "" leaves the row off; "empty" switches it on and empties it
    const char* sl;
    const char* message;
  } cases[] = {
      {"all three wrong", "1.08471", "1.0", "1.2", "Deal_InvalidPendingPrice"},
      {"both stops wrong", "1.08000", "1.0", "1.2", "Deal_InvalidTakeProfit"},
      {"stop-loss wrong", "1.08000", "1.09000", "1.2", "Deal_InvalidStopLoss"},
      {"emptied stop-loss", "1.08000", "", "empty", "Deal_InvalidStopLoss"},
      {"empty pending price", "", "", "", "Deal_InvalidPendingPrice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = order("BUY_LIMIT");
    const auto before = *p;
    auto sheet = showEdit(p, nullptr);
    sheet->pendingPriceCell->limitView->updateTextFiled(c.pendingPrice);
    sheet->pendingPrice = c.pendingPrice;
    for (auto [takeProfit, value] : {std::pair{true, c.tp}, std::pair{false, c.sl}}) {
      if (!*value) continue;
      sheet->p_onSwitchChanged(takeProfit, true);
      settle();
      auto row = takeProfit ? sheet->tpCell : sheet->slCell;
      ASSERT_TRUE(row && row->limitView);
      const std::string text = std::string(value) == "empty" ? "" : value;
      row->limitView->updateTextFiled(text);
      (takeProfit ? sheet->tp : sheet->sl) = text;
    }
    sheet->p_onConfirmAction();
    EXPECT_EQ(hudMessage(*sheet), std::optional<std::string>(c.message));
    EXPECT_TRUE(control().requests(kPendingUpdate).empty());
    EXPECT_EQ(p->sl, before.sl);
    EXPECT_EQ(p->pendingPrice, before.pendingPrice);
    sheet->p_onCloseButtonAction();
    settle();
  }
}

TEST_F(PendingOrders, AnEditSendsOnlyTheLevelsKeptAndTheSharedOrderShowsThemWithoutARequest) {
  const auto id = place("EURUSD", 0, "1.00000", "0.99000", "1.01000");
  auto list = showList(1);
  auto pending = list->pendingAt(0);
  EXPECT_EQ(pending->sl, "0.99000");
  list->p_updatePending(pending);
  settle();
  auto sheets = testsupport::listedPopups<OVTradePendingEditView>();
  ASSERT_EQ(sheets.size(), 1u);
  auto sheet = sheets[0];
  sheet->tableView->layoutIfNeeded();
  shot("pending-edit.png");

  // A refusal keeps the sheet and the order as they were; the second confirm sends again.
  control().fault({{"path", kPendingUpdate}, {"code", 1002}, {"msg", "Stops too close"}});
  sheet->p_onSwitchChanged(false, false);
  sheet->pendingPriceCell->limitView->updateTextFiled("1.00100");
  sheet->pendingPrice = "1.00100";
  confirm(*sheet, 0);
  EXPECT_EQ(hudMessage(*sheet), std::optional<std::string>("Stops too close"));
  EXPECT_EQ(pending->sl, "0.99000");
  EXPECT_EQ(pending->pendingPrice, "1.00000");
  control().clearFaults();
  confirm(*sheet, 1);

  const auto sent = control().requests(kPendingUpdate);
  ASSERT_EQ(sent.size(), 2u);
  const auto& params = sent[1].at("params").as_object();
  EXPECT_FALSE(params.contains("sl")) << "a stop switched off is left out";
  EXPECT_EQ(params.at("tp"), "1.01000");
  EXPECT_EQ(params.at("pendingPrice"), "1.00100");
  EXPECT_EQ(params.at("orderId"), boost::json::value(std::to_string(id)));
  EXPECT_EQ(list->pendingAt(0), pending) << "the sheet edits the list's own order";
  EXPECT_EQ(pending->sl, "");
  EXPECT_EQ(pending->pendingPrice, "1.00100");
  settle();
  auto cell = cellAt(*list, 0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->pendingPriceView->titleLabel()->text(), "1.00100");
  EXPECT_EQ(cell->slLabel->attributedText()->string(), "Position_SL: --");
  EXPECT_EQ(control().requests(kPendingList).size(), 1u);

  // The broker removed the stop-loss too.
  list->loadListData();
  ASSERT_TRUE(waitFor([&] { return control().requests(kPendingList).size() == 2 && list->pendingAt(0) != pending; }));
  EXPECT_EQ(list->pendingAt(0)->sl, "");
  EXPECT_EQ(list->pendingAt(0)->tp, "1.01000");
}

// A tap on the dim while the change is in flight leaves the sheet up, so the accepted price
// reaches the list's row; the same holds for the cancel popup and the order leaving the list.
TEST_F(PendingOrders, ATapOnTheDimWhileAChangeIsInFlightLosesNothingTheBrokerAccepted) {
  place("EURUSD", 0, "1.00000");
  auto list = showList(1);
  auto pending = list->pendingAt(0);
  list->p_updatePending(pending);
  settle();
  auto sheet = testsupport::listedPopups<OVTradePendingEditView>().at(0);
  sheet->tableView->layoutIfNeeded();
  sheet->pendingPriceCell->limitView->updateTextFiled("1.00100");
  sheet->pendingPrice = "1.00100";
  control().fault({{"path", kPendingUpdate}, {"hold", true}});
  sheet->p_onConfirmAction();
  tapDim();
  EXPECT_EQ(testsupport::listedPopups<OVTradePendingEditView>().size(), 1u) << "the sheet stays while in flight";
  releaseWhenHeld(kPendingUpdate);
  ASSERT_TRUE(waitFor([&] { return testsupport::listedPopups<OVTradePendingEditView>().empty(); }));
  EXPECT_EQ(pending->pendingPrice, "1.00100");
  settle();
  auto cell = cellAt(*list, 0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->pendingPriceView->titleLabel()->text(), "1.00100");

  list->p_cancelPendingModel(pending);
  settle();
  auto popup = testsupport::listedPopups<OVTradePendingCancelView>().at(0);
  control().fault({{"path", kPendingCancel}, {"hold", true}});
  popup->p_onConfirmAction();
  tapDim();
  EXPECT_EQ(testsupport::listedPopups<OVTradePendingCancelView>().size(), 1u);
  releaseWhenHeld(kPendingCancel);
  EXPECT_TRUE(waitFor([&] { return list->dataSourceArray.empty(); })) << "the cancelled order leaves the list";
}

TEST_F(PendingOrders, TheDetailReportsAnEditOnceAndStaysAndACancelBeforeItLeaves) {
  place("EURUSD", 0, "1.00000", "", "1.09000");
  auto list = showList(1);
  auto pending = list->pendingAt(0);
  list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(0, 0));
  settle();
  auto detail = std::dynamic_pointer_cast<OVTradePendingDetailController>(nav_->topViewController());
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->positionModel, pending);
  auto row = [&](int64_t r) {
    return detail->cellForRowAtIndexPath(*detail->tableView(), ui::IndexPath::forRow(r, 0))->detailTextLabel()->text();
  };
  EXPECT_EQ(row(1), "--/1.09000");
  detail->onReceivedLatestQuotation(marketQuote("EURUSD", "1.50000", "1.49990"));
  EXPECT_EQ(detail->detailPriceView->currentPriceView->valueLabel()->text(), "1.50000");
  EXPECT_EQ(detail->detailPriceView->currentPriceView->valueLabel()->textColor(),
            OVApplicationThemeManager::sharedManager().increasePriceTextColor);
  shot("pending-detail.png");

  int edits = 0, closes = 0;
  const auto listEdit = detail->onEditPendingBlock;
  detail->onEditPendingBlock = [&] { ++edits; listEdit(); };
  detail->p_onSettingAction();
  settle();
  auto sheet = testsupport::listedPopups<OVTradePendingEditView>().at(0);
  sheet->tableView->layoutIfNeeded();
  sheet->pendingPriceCell->limitView->updateTextFiled("1.00200");
  sheet->pendingPrice = "1.00200";
  confirm(*sheet, 0);
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(nav_->topViewController(), detail) << "the screen stays after an edit";
  EXPECT_EQ(detail->detailPriceView->openPriceView->valueLabel()->text(), "1.00200");
  EXPECT_EQ(detail->detailPriceView->openPriceView->titleLabel()->text(), OVLocalizedString("Pending_PendingPrice"))
      << "an order that has not opened shows the price it waits for, not an open price";

  const auto listClose = detail->onClosePendingBlock;
  detail->onClosePendingBlock = [&] {
    ++closes;
    EXPECT_EQ(nav_->topViewController(), detail) << "the callback runs before the pop";
    listClose();
  };
  detail->p_onCloseAction();
  settle();
  testsupport::listedPopups<OVTradePendingCancelView>().at(0)->p_onConfirmAction();
  ASSERT_TRUE(waitFor([&] { return closes == 1; }));
  settle();
  EXPECT_NE(nav_->topViewController(), detail);
  EXPECT_TRUE(list->dataSourceArray.empty());
  EXPECT_TRUE(cover(*list)) << "the list shows its empty state";
}

// An order the price reaches leaves the book and opens a position; one it does not reach stays.
class PendingOrdersLive : public PendingOrders {
 protected:
  // Moves the broker's EURUSD price by `units` of its last digit, as the market would.
  static void moveEurusd(int units) {
    control().call("POST", "/__sim/moveBid", R"({"symbol":"EURUSD","units":)" + std::to_string(units) + "}");
  }
};

TEST_F(PendingOrdersLive, AReachedOrderLeavesTheListAndBecomesAPosition) {
  auto list = showList(0);
  const std::string ask = [&] {
    const auto away = place("EURUSD", 0, "1.00000");
    list->loadListData();
    EXPECT_TRUE(waitFor([&] { return list->dataSourceArray.size() == 1; }));
    const std::string price = list->dataSourceArray.empty() ? "" : list->pendingAt(0)->currentPrice;
    if (!list->dataSourceArray.empty()) list->p_removePending(list->pendingAt(0));
    answer([&](OVCompletionClosure d) {
      return OVTradeNetwork::cancelPendingOrderWithOrderId(boost::json::value(std::to_string(away)), std::nullopt, d);
    });
    return price;
  }();
  ASSERT_FALSE(ask.empty());
  // A buy stop above the ask and a buy limit below it; then the market rises past the stop only.
  const int64_t stop = place("EURUSD", 0, mx_decimalWithType(0, ask, "0.00005").value_or("").c_str());
  const int64_t limit = place("EURUSD", 0, mx_decimalWithType(1, ask, "0.00005").value_or("").c_str());
  list->loadListData();
  ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.size() == 2; }));
  moveEurusd(10);
  // The book changed at the broker with no word to the list: it asks again.
  list->loadListData();
  ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.size() == 1; }));
  EXPECT_FALSE(listed(*list, stop)) << "the reached stop left the list";
  EXPECT_TRUE(listed(*list, limit)) << "the limit the price moved away from stays";
  std::optional<OVTradePositionList> positions;
  m().asyncPositonListOnCompletionBlock([&](const std::optional<OVTradePositionList>& l) { positions = l; });
  ASSERT_TRUE(waitFor([&] { return positions.has_value(); }));
  bool found = false;
  for (const auto& p : m().positionArray()) found |= p->orderId == stop;
  EXPECT_TRUE(found) << "the reached order opened a position";
}

}  // namespace
