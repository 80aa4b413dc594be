// The copy-trading feed and the copy order detail against the simulated broker: what the feed
// asks for as the user sorts, filters, pages and pulls, what a failure or an empty page leaves,
// the home cache it updates, pushes that reach only their own row, and the detail opened from a
// row (no request, one shared order) or by its route (fetched, "followOrderId" sent as given).
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterFilterModel.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/OVMasterManager.h"
#include "FOLLOW/VC/OVMasterFollowController.h"
#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VC/OVMasterOrderDetailController.h"
#include "FOLLOW/VW/OVMasterFollowFilterView.h"
#include "FOLLOW/VW/OVMasterFollowTableViewHeader.h"
#include "FOLLOW/VW/OVMasterHistoryCell.h"
#include "FOLLOW/VW/OVMasterHomeFollowCell.h"
#include "FOLLOW/VW/OVMasterTranscationCell.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "FOLLOW/VW/OVMasterOrderDetailHeader.h"
#include "FOLLOW/VW/OVMasterOrderTexts.h"
#include "HOME/ML/OVHomeCache.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/RefreshControls.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

namespace copytradingfeed {

namespace json = boost::json;
using resttest::ScreenFlowTest;

constexpr const char* kList = "/follow/order/orderList";
constexpr const char* kBySymbol = "/follow/order/orderListBySymbolCode";
constexpr const char* kDetail = "/follow/order/orderDetail";

// Counts the rows the table asks for, so that a reload shows.
class CountingFeed : public OVMasterFollowController {
 public:
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override {
    ++rowsAsked;
    return OVMasterFollowController::cellForRowAtIndexPath(table, path);
  }
  int rowsAsked = 0;
};

class CopyTradingFeed : public ScreenFlowTest {
 protected:
  void TearDown() override {
    OVHomeCache::clear();
    ScreenFlowTest::TearDown();
  }
  // A Community-page feed on screen, its first page answered.
  std::shared_ptr<CountingFeed> communityFeed() {
    auto feed = std::make_shared<CountingFeed>();
    feed->communityFlag = true;
    push(feed);
    EXPECT_TRUE(waitFor([&] { return !control().requests(kList).empty() && !ui::isSkeletonActive(*feed->tableView()); }));
    window->layoutIfNeeded();
    return feed;
  }
  static json::object params(const char* path) { return lastRequest(path).at("params").as_object(); }
  static size_t sent(const char* path) { return control().requests(path).size(); }
  static std::shared_ptr<PageLoadView> pageState(const ui::ViewPtr& host) { return ov_existingPageLoadView(*host); }
  static ui::RefreshState footer(const ui::ScrollView& table) { return ui::LoadMoreFooter::of(table)->state(); }
  static std::shared_ptr<OVMasterFollowListModel> sampleOrder(const std::string& nickname) {
    auto o = std::make_shared<OVMasterFollowListModel>();
    o->nickname = nickname;
    return o;
  }
  // Waits until `count` requests of `path` have answered and the main loop has applied them.
  static void answered(const char* path, size_t count) {
    waitFor([&] { return sent(path) >= count; });
    foundation::RunLoop::main().runFor(0.2);
  }
};

TEST_F(CopyTradingFeed, SortCategoryAndPagesSendWhatTheUserChose) {
  auto feed = communityFeed();
  EXPECT_EQ(params(kList), (json::object{{"orderCondition", "SCORE"}, {"pageNum", "1"}, {"pageSize", "20"}}))
      << "recommended first, no category";
  EXPECT_EQ(feed->dataSourceArray.size(), 20u);

  feed->header->p_selectChip(3);  // Profit
  answered(kList, 2);
  EXPECT_EQ(params(kList), (json::object{{"orderCondition", "PROFIT"}, {"pageNum", "1"}, {"pageSize", "20"}}));

  // The panel offers the catalogue; a category keeps the sort and returns to page 1.
  ASSERT_TRUE(waitFor([&] { return feed->filterPopView->models().size() > 1; }));
  const auto& entries = feed->filterPopView->models();
  size_t forex = 0;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i]->model->categoryCode == "FOREX") forex = i;
  ASSERT_NE(forex, 0u);
  feed->header->p_selectChip(0);
  EXPECT_FALSE(feed->filterPopView->isHidden());
  EXPECT_FALSE(feed->cover->isHidden());
  feed->filterPopView->p_selectEntry(int64_t(forex));
  answered(kList, 3);
  EXPECT_TRUE(feed->filterPopView->isHidden());
  EXPECT_EQ(params(kList), (json::object{{"category", "FOREX"}, {"orderCondition", "PROFIT"}, {"pageNum", "1"},
                                         {"pageSize", "20"}}));
  EXPECT_EQ(feed->header->dataSource.front()->name, "Forex");
  EXPECT_TRUE(feed->header->dataSource.front()->selected);
  for (const auto& row : feed->dataSourceArray)
    EXPECT_NE(std::dynamic_pointer_cast<OVMasterFollowListModel>(row)->symbol, "XAUUSD");

  // Choosing it again reloads; all categories sends none and unselects the chip.
  feed->filterPopView->p_selectEntry(int64_t(forex));
  answered(kList, 4);
  EXPECT_EQ(params(kList).at("category"), "FOREX");
  feed->filterPopView->p_selectEntry(0);
  answered(kList, 5);
  EXPECT_FALSE(params(kList).contains("category"));
  EXPECT_FALSE(feed->header->dataSource.front()->selected);

  // Page 2 is the last: load-more then rests in its no-more state.
  feed->p_loadMore();
  answered(kList, 6);
  EXPECT_EQ(params(kList).at("pageNum"), "2");
  EXPECT_EQ(feed->dataSourceArray.size(), 26u);
  EXPECT_EQ(footer(*feed->tableView()), ui::RefreshState::NoMoreData);
}

TEST_F(CopyTradingFeed, SymbolModeAsksOnceASymbolAndAgainOnlyForAnother) {
  auto feed = std::make_shared<OVMasterFollowController>();
  feed->quotationFlag = true;
  feed->setSymbolCode("EURUSD");
  answered(kBySymbol, 1);
  feed->setSymbolCode("EURUSD");
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(sent(kBySymbol), 1u) << "the same code sends nothing";
  EXPECT_EQ(sent(kList), 0u);
  EXPECT_EQ(params(kBySymbol), (json::object{{"pageNum", "1"}, {"pageSize", "20"}, {"symbolCode", "EURUSD"}}));
  feed->setSymbolCode("XAUUSD");
  answered(kBySymbol, 2);
  EXPECT_EQ(params(kBySymbol).at("symbolCode"), "XAUUSD");
  push(feed);
  window->layoutIfNeeded();
  ASSERT_EQ(feed->dataSourceArray.size(), 5u) << "the answer before the view was built fills it";
  EXPECT_FALSE(ui::isSkeletonActive(*feed->tableView())) << "no placeholders over rows already there";
  EXPECT_FALSE(feed->header) << "no sort bar on a symbol page";
}

TEST_F(CopyTradingFeed, APageWithOrdersReplacesTheStoredHomeFollowsAndAnEmptyOneLeavesThem) {
  OVHomeCache(std::nullopt, std::nullopt, std::nullopt, {{sampleOrder("cached")}}, std::nullopt).cache();
  control().fault({{"path", kBySymbol}, {"data", json::object{{"list", json::array{}}, {"haveNext", false}}}});
  auto empty = std::make_shared<OVMasterFollowController>();
  empty->quotationFlag = true;
  push(empty);
  empty->setSymbolCode("EURUSD");
  answered(kBySymbol, 1);
  ASSERT_TRUE(pageState(empty->tableView()));
  EXPECT_EQ(pageState(empty->tableView())->textLable()->text(), OVLocalizedString("Load_Tip_Empty"));
  ASSERT_EQ(OVHomeCache::getCache()->follows->size(), 1u) << "an empty page leaves the home cache";
  control().clearFaults();

  // A full first page in symbol or community mode also goes to the stored home cache.
  auto symbol = std::make_shared<OVMasterFollowController>();
  symbol->quotationFlag = true;
  symbol->setSymbolCode("XAUUSD");
  answered(kBySymbol, 2);
  ASSERT_EQ(OVHomeCache::getCache()->follows->size(), 5u);
  EXPECT_EQ(OVHomeCache::getCache()->follows->front()->symbol, "XAUUSD");
  communityFeed();
  EXPECT_EQ(OVHomeCache::getCache()->follows->size(), 20u);

  OVHomeCache::clear();
  communityFeed();
  EXPECT_FALSE(OVHomeCache::getCache()) << "no home cache is created";
}

// A placed order (a copy moves its order's copier count) and a published one (it joins the top)
// bring page 1 again, so the feed does not keep counts the other lists have moved past.
TEST_F(CopyTradingFeed, APlacedOrPublishedOrderBringsTheFirstPageAgain) {
  auto feed = communityFeed();
  size_t asked = sent(kList);
  for (const char* notice : {kSubmitOrderSuccessNotification, kMasterOrderPublishedNotification}) {
    SCOPED_TRACE(notice);
    feed->p_loadMore();
    answered(kList, ++asked);
    ASSERT_EQ(feed->pageNo, 2u);
    foundation::NotificationCenter::defaultCenter().post(notice);
    answered(kList, ++asked);
    EXPECT_EQ(params(kList).at("pageNum"), "1");
    EXPECT_EQ(feed->pageNo, 1u);
    EXPECT_EQ(feed->dataSourceArray.size(), 20u) << "page 1 in place of both";
  }
}

TEST_F(CopyTradingFeed, AFailedPageEndsThePlaceholdersAndIsAskedForAgain) {
  control().fault({{"path", kList}, {"code", 500}, {"msg", "feed down"}});
  auto feed = std::make_shared<OVMasterFollowController>();
  feed->communityFlag = true;
  push(feed);
  answered(kList, 1);
  EXPECT_FALSE(ui::isSkeletonActive(*feed->tableView())) << "a failure is no endless loading";
  auto state = pageState(feed->tableView());
  ASSERT_TRUE(state);
  EXPECT_EQ(state->textLable()->text(), OVLocalizedString("Load_Tip_NetError"));
  control().clearFaults();
  state->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  answered(kList, 2);
  EXPECT_EQ(params(kList).at("pageNum"), "1");
  EXPECT_EQ(feed->dataSourceArray.size(), 20u);

  // A failed load-more keeps the rows, says why and leaves that page to be asked for again.
  control().fault({{"path", kList}, {"code", 400}, {"msg", "page refused"}});
  feed->p_loadMore();
  answered(kList, 3);
  EXPECT_EQ(feed->dataSourceArray.size(), 20u);
  EXPECT_EQ(feed->pageNo, 1u);
  control().clearFaults();
  feed->p_loadMore();
  answered(kList, 4);
  EXPECT_EQ(params(kList).at("pageNum"), "2") << "no page is skipped";
}

TEST_F(CopyTradingFeed, AQuoteRedrawsOnlyItsOwnCardsAndReloadsNothing) {
  auto feed = communityFeed();
  ASSERT_FALSE(feed->tableView()->visibleCells().empty());
  const int asked = feed->rowsAsked;
  auto first = std::dynamic_pointer_cast<OVMasterHomeFollowCell>(feed->tableView()->visibleCells().front());
  ASSERT_TRUE(first && first->model);
  const std::string symbol = first->model->symbol;
  std::vector<std::string> othersBefore;
  for (size_t i = 0; i < feed->dataSourceArray.size(); ++i)
    if (feed->orderAt(i)->symbol != symbol) othersBefore.push_back(feed->orderAt(i)->profit);

  const std::string tick = R"({"s":")" + symbol + R"(","a":"1.50002","b":"1.50000"})";
  OVMarketsSocket::sharedInstance().p_onReceivedQuotationBody(tick);
  first->model->profit = "123";  // the same price again recomputes nothing, yet the label is set
  OVMarketsSocket::sharedInstance().p_onReceivedQuotationBody(tick);
  EXPECT_EQ(first->profitL->text(), "+$123.00") << "the card re-sets its profit on every quote of its symbol";
  std::vector<std::string> othersAfter;
  for (size_t i = 0; i < feed->dataSourceArray.size(); ++i)
    if (feed->orderAt(i)->symbol != symbol) othersAfter.push_back(feed->orderAt(i)->profit);
  EXPECT_EQ(othersAfter, othersBefore);
  EXPECT_EQ(feed->rowsAsked, asked) << "no reload on a tick";

  // A new user record redraws the rows without asking the server.
  const size_t requests = sent(kList);
  auto user = std::make_shared<OVCustomerModel>();
  user->userId = first->model->userId;
  OVCustomerManager::sharedManager().updateUserInfo(user);
  window->layoutIfNeeded();
  EXPECT_GT(feed->rowsAsked, asked);
  EXPECT_EQ(sent(kList), requests);
  auto redrawn = std::dynamic_pointer_cast<OVMasterHomeFollowCell>(feed->tableView()->visibleCells().front());
  EXPECT_TRUE(redrawn->followB->isHidden()) << "now the user's own order";
}

TEST_F(CopyTradingFeed, ARowOpensItsOrderWithoutARequestAndBothShowTheSameLiveOrder) {
  auto feed = communityFeed();
  auto card = std::dynamic_pointer_cast<OVMasterHomeFollowCell>(feed->tableView()->visibleCells().front());
  ASSERT_TRUE(card);
  feed->didSelectRowAtIndexPath(*feed->tableView(), ui::IndexPath::forRow(0, 0));
  auto detail = waitForTop<OVMasterOrderDetailController>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->model, feed->orderAt(0)) << "the row's own order";
  EXPECT_EQ(sent(kDetail), 0u);
  ASSERT_TRUE(detail->header);
  EXPECT_FALSE(detail->followB->isHidden());
  ASSERT_TRUE(detail->statusL);
  EXPECT_EQ(detail->statusL->text(), OVLocalizedString("Genius_Order_Status_Open"));
  EXPECT_NE(detail->statusTipL->text().find(OVLocalizedString("Transcation_Message_Follow")), std::string::npos)
      << "the line names the button below";
  const auto order = detail->model;
  const std::string ask = "1.99992";
  OVMarketsSocket::sharedInstance().p_onReceivedQuotationBody(
      R"({"s":")" + order->symbol + R"(","a":")" + ask + R"(","b":"1.99990"})");
  EXPECT_EQ(detail->header->currentPriceL->text(), order->currentPrice);
  EXPECT_EQ(card->profitL->text().substr(0, 1), order->profit[0] == '-' ? "-" : "+");
  EXPECT_EQ(feed->orderAt(0)->currentPrice, order->currentPrice);

  // The master strip opens the master's profile.
  navigation->popViewController(false);
  foundation::RunLoop::main().runPending();
  card->detailBlock();
  auto info = waitForTop<OVMasterInfoController>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->geniusId, feed->orderAt(0)->userId);
}

// An order the master has closed in full cannot be copied: its page offers no Trade button and says
// when it closed.
TEST_F(CopyTradingFeed, AClosedOrdersPageOffersNoCopy) {
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/follow/order/detail?followOrderId=FO1027"));
  auto detail = waitForTop<OVMasterOrderDetailController>();
  ASSERT_TRUE(detail);
  ASSERT_TRUE(waitFor([&] { return detail->model != nullptr; }));
  ASSERT_TRUE(detail->model->alreadyCloseAll) << "the world's order 27 is closed";
  ASSERT_TRUE(detail->followB);
  EXPECT_TRUE(detail->followB->isHidden());
  EXPECT_EQ(detail->header->currentPriceTitleL->text(), OVLocalizedString("Position_CloseTime"));
  ASSERT_TRUE(detail->statusL) << "the page says it is closed";
  EXPECT_EQ(detail->statusL->text(), OVLocalizedString("Genius_Order_Status_Closed"));
  EXPECT_EQ(detail->statusTipL->text(), OVLocalizedString("Genius_Order_Closed_Tip"));
}

TEST_F(CopyTradingFeed, TheRouteFetchesTheOrderAndSendsItsIdAsGiven) {
  control().fault({{"path", kDetail}, {"hold", true}});
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/follow/order/detail?followOrderId=FO1003"));
  auto detail = waitForTop<OVMasterOrderDetailController>();
  ASSERT_TRUE(detail);
  ASSERT_TRUE(waitFor([] { return sent(kDetail) == 1; }));
  ASSERT_TRUE(pageState(detail->view()));
  EXPECT_TRUE(pageState(detail->view())->config()->isLoading);
  EXPECT_FALSE(detail->header) << "nothing shows before the answer";
  control().clearFaults();
  control().release(kDetail);
  ASSERT_TRUE(waitFor([&] { return detail->model != nullptr; }));
  EXPECT_EQ(detail->model->followOrderId, "FO1003");
  EXPECT_FALSE(pageState(detail->view()));
  EXPECT_EQ(detail->header->symbol->text(), detail->model->symbol);

  // An empty id, and one that looks like more parameters, are each sent as one value; the
  // refusal leaves the network error, whose button only uncovers the screen.
  const std::pair<std::string, std::string> ids[] = {{"", ""}, {"1&x=2", "1&x=2"}};
  for (const auto& [id, value] : ids) {
    control().clearRequests();
    auto refused = push(OVMasterOrderDetailController::instanceWithParms({{"followOrderId", id}}));
    ASSERT_TRUE(waitFor([] { return sent(kDetail) == 1; })) << id;
    EXPECT_EQ(params(kDetail), (json::object{{"followOrderId", value}})) << id;
    ASSERT_TRUE(waitFor([&] { return pageState(refused->view()) && !pageState(refused->view())->config()->isLoading; }));
    pageState(refused->view())->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    foundation::RunLoop::main().runFor(0.2);
    EXPECT_EQ(sent(kDetail), 1u) << "no second request";
    EXPECT_FALSE(refused->followB) << "no order, no Follow";
  }
  // A link's encoded ampersand stays inside the one parameter.
  control().clearRequests();
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/follow/order/detail?followOrderId=1%26x%3D2"));
  ASSERT_TRUE(waitFor([] { return sent(kDetail) == 1; }));
  EXPECT_EQ(params(kDetail).size(), 1u);
  EXPECT_TRUE(params(kDetail).contains("followOrderId"));
}

// The views no screen of this build hosts yet (a master's open and closed rows, a closed card),
// and the symbol page's copy-trading tab, drawn from the back end's orders for a look.
TEST_F(CopyTradingFeed, RendersTheRowsAClosedCardAndASymbolPagesCopyTradingTab) {
  auto mastersOrders = [](bool history) {
    return answer([&](OVCompletionClosure done) {
             auto modelClass = OVModelClass::of<OVMasterFollowListModel>();
             return history ? OVMasterNetwork::geniusHistoryOrderListWithModelClass(modelClass, 1, 20, "20001", done)
                            : OVMasterNetwork::geniusLatestOrderListWithModelClass(modelClass, 1, 20, "20001", done);
           })
        .models<OVMasterFollowListModel>();
  };
  const auto open = mastersOrders(false);
  const auto closed = mastersOrders(true);
  ASSERT_FALSE(open.empty());
  ASSERT_FALSE(closed.empty());
  auto page = std::make_shared<OVApplicationBaseViewController>();
  push(page);
  auto openRow = ui::ReusableView::create<OVMasterTranscationCell>(ui::TableViewCellStyle::Default,
                                                                   OVMasterTranscationCell::cellID());
  auto closedRow = ui::ReusableView::create<OVMasterHistoryCell>(ui::TableViewCellStyle::Default,
                                                                 OVMasterHistoryCell::cellID());
  auto closedCard = ui::ReusableView::create<OVMasterHomeFollowCell>(ui::TableViewCellStyle::Default,
                                                                     OVMasterHomeFollowCell::cellID());
  openRow->setFrame({{0, 100}, {375, 192}});
  closedRow->setFrame({{0, 292}, {375, 192}});
  closedCard->setFrame({{0, 484}, {375, 274}});
  for (const auto& view : {ui::ViewPtr(openRow), ui::ViewPtr(closedRow), ui::ViewPtr(closedCard)})
    page->view()->addSubview(view);
  openRow->setModel(open.front());
  closedRow->setModel(closed.front());
  closedCard->setModel(closed.front());
  EXPECT_EQ(closedCard->profitL->text(), OVMasterOrderTexts::signedMoney(closed.front()->totalCloseProfit));
  shot("feed-rows-and-closed-card");

  auto symbol = push(OVMarketsDetailPagerController::instanceWithParms({{"symbolCode", "EURUSD"}}));
  ASSERT_TRUE(waitFor([&] { return symbol->follow && !symbol->follow->dataSourceArray.empty(); }));
  symbol->selectTab(1);
  foundation::RunLoop::main().runFor(0.5);
  for (const auto& row : symbol->follow->dataSourceArray)
    EXPECT_EQ(std::dynamic_pointer_cast<OVMasterFollowListModel>(row)->symbol, "EURUSD");
  shot("feed-symbol-copy-trading");
}

}  // namespace copytradingfeed
