// The symbol detail blocks against the simulated back end: the demo user's EURUSD position and
// pending order in the positions block with live profit, a close from the row after its
// confirmation and a cancel from the row, the day data, trading bar, sentiment and price blocks
// and banner from the live payload, and the summary page's rows. Each is rendered to PNG
// ($VUVUZ_RENDER_DIR).
#include "DemoPositionsFixture.h"

#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "MARKETS/VC/OVMarketsSymbolInfoController.h"
#include "MARKETS/VW/OVMarketsDetailDataView.h"
#include "MARKETS/VW/OVMarketsDetailEmotionView.h"
#include "MARKETS/VW/OVMarketsDetailOperationView.h"
#include "MARKETS/VW/OVMarketsDetailPositionView.h"
#include "MARKETS/VW/OVMarketsDetailPriceChgView.h"
#include "MARKETS/VW/OVMarketsDetailPriceRangeView.h"
#include "MARKETS/VW/OVMarketsDetailVipView.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ScrollView.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "support/MarketQuote.h"
#include "support/RenderPath.h"

#include "Foundation/UserDefaults.h"
#include "LAUNCH/NEWBIE/ZUDNewNewbieController.h"

#include <gtest/gtest.h>

namespace {

using resttest::DemoPositionsTest;

class SymbolDetailBlocks : public DemoPositionsTest {
 protected:
  void SetUp() override {
    DemoPositionsTest::SetUp();
    // The one-off coach mark would cover the screen; its own test clears the key.
    foundation::UserDefaults::standardUserDefaults().setBool(true, kQuotationFirstAppearKey);
    OVSetLocalizedStringsStandIn({});
    pager_ = OVMarketsDetailPagerController::instanceWithParms({{"symbolCode", "EURUSD"}});
    nav_ = std::make_shared<ui::NavigationController>(pager_);
    root_ = pager_;
    showAndSignIn();
  }
  // The payload as the chart page assembles it: the detail with the orders in the symbol.
  std::shared_ptr<OVMarketsSymbolDetailNewModel> loadPayload() {
    const OVResponse detail = answer([](OVCompletionClosure d) {
      return OVMarketsNetwork::getMarketSymbolNewDetailWithModelClass(OVModelClass::of<OVMarketsSymbolDetailNewModel>(),
                                                                      std::string("EURUSD"), d);
    });
    const OVResponse orders = answer([](OVCompletionClosure d) {
      return OVMarketsNetwork::getHoldingAndPendingListWithModelClass(OVModelClass::of<OVMarketsSymbolHoldPendingModel>(),
                                                                      std::string("EURUSD"), d);
    });
    auto payload = detail.model<OVMarketsSymbolDetailNewModel>();
    auto held = orders.model<OVMarketsSymbolHoldPendingModel>();
    EXPECT_TRUE(payload && held) << detail.responseMessage << orders.responseMessage;
    if (!payload || !held) return nullptr;
    payload->symbolCode = "EURUSD";
    payload->u_tradingHoldPositionList = held->u_tradingHoldPositionList;
    payload->u_tradingPendingList = held->u_tradingPendingList;
    return payload;
  }
  void shot(const ui::ViewPtr& view, const std::string& name) {
    window_->layoutIfNeeded();
    view->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*view, renderPath(name).string(), 2)) << name;
  }
  // A tick of EURUSD as the push socket hands it to each listening block.
  static void quote(const std::string& ask, const std::string& bid, const std::vector<OVMarketsWebSocketDelegate*>& blocks) {
    const auto q = testsupport::marketQuote("EURUSD", ask, bid);
    for (auto* b : blocks) b->socket_onReceivedLatestQuotation(q);
  }

  std::shared_ptr<OVMarketsDetailPagerController> pager_;
};

TEST_F(SymbolDetailBlocks, ThePositionAndTheOrderShowWithLiveProfitAndLeaveFromTheirRows) {
  auto position = openPosition("0.10");
  ASSERT_TRUE(position);
  const OVResponse added = answer([](OVCompletionClosure d) {
    return OVTradeNetwork::addPendingOrderWithSymbolCode(std::string("EURUSD"), 1, std::string("0.01"), std::string("1.5"),
                                                         std::string(""), std::string(""), std::nullopt, d);
  });
  ASSERT_EQ(added.responseCode, 200) << added.responseMessage;
  auto payload = loadPayload();
  ASSERT_TRUE(payload);
  ASSERT_EQ(payload->u_tradingHoldPositionList.size(), 1u);
  ASSERT_EQ(payload->u_tradingPendingList.size(), 1u);

  auto block = OVMarketsDetailPositionView::initWithModel(payload);
  block->setFrame({{0, 100}, block->frame().size});
  pager_->view()->addSubview(block);
  EXPECT_EQ(block->topLabel->text(), "EURUSD (2)");
  quote("1.30020", "1.30000", {block.get()});  // far above the buy's open price
  const auto& held = payload->u_tradingHoldPositionList[0];
  EXPECT_EQ(held->currentPrice, "1.30000");
  EXPECT_EQ(block->topPriceLabel->text(), OVMarketsUtil::currencyString(payload->u_profit()));
  EXPECT_EQ(block->type, 1);
  shot(block, "symbol-blocks-positions.png");
  block->segment->setSelectedSegmentIndex(1);
  block->p_segmentChanged();
  shot(block, "symbol-blocks-pending.png");

  // The cancel icon: one tap, PUT "/trade/pending/cancel", the screen reloads.
  settle();
  const size_t reloadsBefore = control().requests("/trade/query/holdingAndPending").size();
  block->p_closePending(payload->u_tradingPendingList[0]);
  ASSERT_TRUE(waitFor([&] { return control().requests("/trade/query/holdingAndPending").size() >= reloadsBefore + 1; }));
  EXPECT_EQ(lastRequest("/trade/pending/cancel").at("params").at("orderId"),
            boost::json::value(std::to_string(payload->u_tradingPendingList[0]->orderId)));

  // The close icon with quick close off: the confirmation first, then the whole volume.
  block->segment->setSelectedSegmentIndex(0);
  block->p_segmentChanged();
  block->p_close(held);
  settle();
  auto asked = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(control().requests("/trade/order/close").size(), 0u) << "nothing before the confirmation";
  asked[0]->actions()[1]->press();
  ASSERT_TRUE(waitFor([&] { return control().requests("/trade/query/holdingAndPending").size() >= reloadsBefore + 2; }));
  const auto sent = lastRequest("/trade/order/close").at("params").as_object();
  EXPECT_EQ(sent.at("volume"), "0.10");

  auto after = loadPayload();
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->u_tradingHoldPositionList.empty());
  EXPECT_TRUE(after->u_tradingPendingList.empty());
}

TEST_F(SymbolDetailBlocks, TheLivePayloadFillsTheDataBarSentimentPriceBlocksAndBanner) {
  auto payload = loadPayload();
  ASSERT_TRUE(payload);
  auto page = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 94 + 72 + 481 + 42 + 24}});
  page->setBackgroundColor(ui::Color::whiteColor());
  auto data = OVMarketsDetailDataView::viewWithModel(payload);
  auto bar = OVMarketsDetailOperationView::init();
  auto stack = OVMarketsDetailEmotionPriceView::init();
  auto banner = OVMarketsDetailVipView::init();
  bar->setWeakSuperVC(pager_);
  stack->setModel(payload);
  const auto& day = payload->symbolTradeDetailsDTO;
  ASSERT_TRUE(day);
  stack->emotionView->progressView->updateWithBidRate(float(std::strtod(day->sell.c_str(), nullptr) / 100),
                                                      float(std::strtod(day->buy.c_str(), nullptr) / 100));
  auto symbol = std::make_shared<OVMarketsSymbolModel>();
  symbol->symbolCode = "EURUSD", symbol->ask = "1.08520", symbol->bid = "1.08500", symbol->tickSize = "0.00001";
  symbol->tradeOpen = true;
  data->updateSymbol(symbol);
  bar->updateSymbol(symbol);
  banner->updateSpread(symbol->u_spread(), payload->priceDiff);
  double y = 0;
  for (const ui::ViewPtr& v : {ui::ViewPtr(data), ui::ViewPtr(bar), ui::ViewPtr(stack), ui::ViewPtr(banner)}) {
    v->setFrame({{v == banner ? 10.0 : 0.0, y}, v->frame().size});
    page->addSubview(v);
    y += v->frame().size.height + (v == stack ? 12 : 0);
  }
  pager_->view()->addSubview(page);
  EXPECT_EQ(data->frame().size.height, 80) << "a currency pair has no volume";
  EXPECT_EQ(bar->spreadL->text(), "20");
  EXPECT_EQ(stack->chgView->five_minutes->titleLabel()->text().back(), '%');
  quote("1.08540", "1.08520", {stack->chgView.get(), stack->rangeView.get()});
  EXPECT_EQ(stack->rangeView->currentPriceLabel->text(), "1.0852");
  ASSERT_TRUE(waitFor([&] { return !control().requests("/market/symbol/riseFallList").empty(); }))
      << "the price change block asks at once";
  shot(page, "symbol-blocks-live.png");

  // The pending button with the market open: the ticket in pending mode on the sell side.
  bar->pendingB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  auto tickets = testsupport::listedPopups<OVHomeQuickTranscationView>();
  ASSERT_EQ(tickets.size(), 1u);
  EXPECT_EQ(tickets[0]->version, "new");
  ASSERT_TRUE(tickets[0]->submitModel);
  EXPECT_TRUE(tickets[0]->submitModel->isPending);
  EXPECT_EQ(tickets[0]->submitModel->side, 1);
  EXPECT_EQ(tickets[0]->submitModel->lots, "0.01");
  EXPECT_EQ(tickets[0]->weakSuperVC(), pager_);
  tickets[0]->ov_dismissPopup();
}

TEST_F(SymbolDetailBlocks, TheSummaryPageListsTheSymbolsRows) {
  auto summary = OVMarketsSymbolInfoController::initWithSymbolCode("EURUSD");
  nav_->pushViewController(summary, false);
  ASSERT_TRUE(waitFor([&] { return !summary->dataSourceArray.empty(); }));
  settle();
  auto table = summary->tableView();
  ASSERT_EQ(table->numberOfRowsInSection(0), int64_t(summary->dataSourceArray.size()));
  EXPECT_EQ(summary->heightForRowAtIndexPath(*table, {0, 3}), 84) << "three volume lines";
  EXPECT_EQ(summary->heightForRowAtIndexPath(*table, {0, 0}), 44);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("symbol-blocks-summary.png").string(), 1));

  auto unknown = OVMarketsSymbolInfoController::initWithSymbolCode("NOPE");
  nav_->pushViewController(unknown, false);
  ASSERT_TRUE(waitFor([&] { return ov_existingPageLoadView(*unknown->view()) && !control().requests("/symbol/symbol/info").empty(); }));
  settle();
  const size_t asked = control().requests("/symbol/symbol/info").size();
  auto cover = ov_existingPageLoadView(*unknown->view());
  ASSERT_TRUE(cover);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("symbol-blocks-summary-failed.png").string(), 1));
  cover->config()->buttonActionBlock();
  ASSERT_TRUE(waitFor([&] { return control().requests("/symbol/symbol/info").size() == asked + 1; })) << "Retry asks again";
}

}  // namespace
