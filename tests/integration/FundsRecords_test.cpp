// The funds records against the simulated back end: the route picks the tab, the analytics event
// once per opening, the back swipe only on the deposit tab, the deposit list paged by 20, a tap to
// the order's result, failed pages, the list drag that stops sideways paging, and a new crypto
// order heading the records. With VUVUZ_RENDER_DIR set, the screens are written there as PNGs.
#include "DepositRoadFixture.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "MARKETS/VW/OVMarketsPageContentView.h"
#include "TOPUP/ML/OVTopupHistoryModel.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VC/OVApplicationTopupHistoryViewController.h"
#include "TOPUP/VC/OVApplicationUSDTListViewController.h"
#include "TOPUP/VC/OVTopupHistoryViewController.h"
#include "UIKit/Views/PagingTitleBar.h"
#include "TOPUP/VC/OVApplicationWithdrawHistroyViewController.h"

namespace {

class FundsRecords : public deposittest::DepositRoadFixture {
 protected:
  std::shared_ptr<OVApplicationTopupHistoryViewController> open(const std::string& query = "") {
    nav_->popToRootViewController(false);
    settle();
    OVRouter::openURLString("vuvuz://orv/account/history" + query);
    auto pager = pushed<OVApplicationTopupHistoryViewController>();
    if (pager) waitFor([&] { return !deposits(*pager).dataSourceArray.empty() || pageState(*pager) != nullptr; });
    settle();
    return pager;
  }
  static OVTopupHistoryViewController& deposits(OVApplicationTopupHistoryViewController& pager) {
    return static_cast<OVTopupHistoryViewController&>(*pager.chidleArray[0]);
  }
  static std::shared_ptr<PageLoadConfig> pageState(OVApplicationTopupHistoryViewController& pager) {
    auto& list = deposits(pager);
    if (!list.isViewLoaded()) return nullptr;
    auto cover = ov_existingPageLoadView(*list.tableView());
    return cover && cover->superview() && !cover->config()->isLoading ? cover->config() : nullptr;
  }
  static size_t events(const std::string& name) {
    size_t n = 0;
    for (const auto& line : KitJournal::lines())
      if (line.rfind("attribution.event " + name + " ", 0) == 0) ++n;
    return n;
  }
  static std::string orderNoAt(OVApplicationTopupHistoryViewController& pager, size_t row) {
    auto record = deposits(pager).recordAt(row);
    return record ? record->orderNo : "";
  }
  void loadMore(OVApplicationTopupHistoryViewController& pager) {
    auto& list = deposits(pager);
    const auto before = control().requests("/pay/order/orderList").size();
    list.p_requestPage(int64_t(list.pageNo) + 1);
    waitFor([&] { return control().requests("/pay/order/orderList").size() > before; });
    settle();
    waitFor([&] { return !list.view()->subviews().empty(); });
    settle();
  }
};

TEST_F(FundsRecords, TheRouteTypePicksTheTabAndTheBackSwipeFollowsIt) {
  struct Case {
    const char* query;
    int64_t tab;
  };
  const Case cases[] = {{"", 0}, {"?type=withdraw", 1}, {"?type=deposit", 0}, {"?type=WITHDRAW", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    KitJournal::clear();
    auto pager = open(c.query);
    ASSERT_TRUE(pager);
    EXPECT_EQ(pager->selectIndex, c.tab);
    EXPECT_EQ(pager->pageTitleView->selectedIndex(), c.tab);
    EXPECT_EQ(pager->pageContentView->pageIndex(), c.tab);
    EXPECT_EQ(pager->interactivePopDisabled(), c.tab != 0) << "the back swipe works on the deposit tab only";
    EXPECT_EQ(events("view_capital_history"), 1u);
    if (c.tab == 1) shot("funds-records-withdrawals.png");
  }
  auto pager = open("?type=withdraw");
  ASSERT_TRUE(pager);
  EXPECT_EQ(*pager->title(), OVLocalizedString("Trade_History"));
  EXPECT_EQ(pager->titleArray, (std::vector<std::string>{OVLocalizedString("Capital_Deposit"), OVLocalizedString("Capital_Withdrawal")}));
  pager->pageTitleView->items()[0]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  EXPECT_EQ(pager->selectIndex, 0);
  EXPECT_FALSE(pager->interactivePopDisabled());
  EXPECT_TRUE(deposits(*pager).tableView()->isScrollEnabled());
  auto& withdrawals = static_cast<OVApplicationWithdrawHistroyViewController&>(*pager->chidleArray[1]);
  EXPECT_FALSE(withdrawals.tableView()->isScrollEnabled());
}

TEST_F(FundsRecords, DepositsComeTwentyAPageAndATapOpensTheOrdersResult) {
  auto pager = open();
  ASSERT_TRUE(pager);
  auto& list = deposits(*pager);
  ASSERT_EQ(list.dataSourceArray.size(), 20u);
  const auto first = lastRequest("/pay/order/orderList").at("params").as_object();
  EXPECT_EQ(first.at("pageNo").as_string(), "1");
  EXPECT_EQ(first.at("pageSize").as_string(), "20");
  EXPECT_EQ(orderNoAt(*pager, 0), "CD5001");
  shot("funds-records-deposits.png");

  loadMore(*pager);
  EXPECT_EQ(lastRequest("/pay/order/orderList").at("params").at("pageNo").as_string(), "2");
  EXPECT_EQ(list.dataSourceArray.size(), 24u);
  EXPECT_EQ(list.pageNo, 2u);
  // A pull to refresh brings page 1 back alone.
  list.p_requestPage(1);
  waitFor([&] { return list.pageNo == 1; });
  settle();
  EXPECT_EQ(list.dataSourceArray.size(), 20u);

  // Any channel's record opens its result, as seen from the records.
  list.didSelectRowAtIndexPath(*list.tableView(), {0, 4});
  auto result = pushed<OVApplicationTopupAuditResultViewController>();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->orderNo, orderNoAt(*pager, 4));
  EXPECT_TRUE(result->isFromRecorder);
  EXPECT_TRUE(result->hidesBottomBarWhenPushed());
  waitFor([&] { return result->infoModel != nullptr; });
  shot("funds-records-result.png");
}

TEST_F(FundsRecords, AFailedFirstPageShowsItsStateWhoseButtonOnlyRemovesIt) {
  const std::pair<int64_t, const char*> cases[] = {{500, "Load_Tip_NetError"}, {400, "Load_Tip_Failed"}};
  for (const auto& [code, text] : cases) {
    SCOPED_TRACE(code);
    control().fault({{"path", "/pay/order/orderList"}, {"code", code}, {"msg", "Try later"}});
    auto pager = open();
    ASSERT_TRUE(pager);
    auto state = pageState(*pager);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->titleAttr->string(), OVLocalizedString(text));
    const auto asked = control().requests("/pay/order/orderList").size();
    auto cover = ov_existingPageLoadView(*deposits(*pager).tableView());
    cover->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    settle();
    EXPECT_FALSE(pageState(*pager));
    EXPECT_EQ(control().requests("/pay/order/orderList").size(), asked) << "the retry asks nothing";
    control().clearFaults();
  }
}

TEST_F(FundsRecords, AFailedLaterPageKeepsTheRowsAndIsAskedForAgain) {
  auto pager = open();
  ASSERT_TRUE(pager);
  auto& list = deposits(*pager);
  control().fault({{"path", "/pay/order/orderList"}, {"code", 400}, {"msg", "Try later"}});
  loadMore(*pager);
  EXPECT_EQ(list.dataSourceArray.size(), 20u);
  EXPECT_EQ(list.pageNo, 1u);
  EXPECT_FALSE(pageState(*pager));
  control().clearFaults();
  loadMore(*pager);
  EXPECT_EQ(lastRequest("/pay/order/orderList").at("params").at("pageNo").as_string(), "2");
  EXPECT_EQ(list.dataSourceArray.size(), 24u);
}

TEST_F(FundsRecords, DraggingAListStopsSidewaysPagingUntilTheFingerLifts) {
  auto pager = open();
  ASSERT_TRUE(pager);
  auto& list = deposits(*pager);
  auto& table = *list.tableView();
  auto& paging = *pager->pageContentView->scrollView();
  list.scrollViewWillBeginDragging(table);
  EXPECT_FALSE(paging.isScrollEnabled());
  ui::Point target;
  list.scrollViewWillEndDragging(table, {}, target);
  EXPECT_TRUE(paging.isScrollEnabled());

  // A sideways drag of the pages stills every list until the pages settle.
  pager->pageContentView->scrollViewWillBeginDragging(paging);
  EXPECT_FALSE(table.isScrollEnabled());
  pager->pageContentView->scrollViewDidEndDecelerating(paging);
  EXPECT_TRUE(table.isScrollEnabled());
  EXPECT_EQ(pager->selectIndex, 0);
  // The pages wait for the back swipe to fail first.
  EXPECT_TRUE(paging.panGestureRecognizer()->requiresFailureOf(*nav_->fullScreenPopGestureRecognizer()));
}

TEST_F(FundsRecords, ANewCryptoOrderHeadsTheRecordsAndOpensItsResult) {
  auto screen = form(103);
  ASSERT_TRUE(screen);
  type(*screen, "100");
  screen->p_onNextButtonAction();
  auto networks = pushed<OVApplicationUSDTListViewController>();
  ASSERT_TRUE(networks);
  waitFor([&] { return !networks->sections.empty(); });
  settle();
  networks->didSelectRowAtIndexPath(*networks->tableView(), {0, 0});
  networks->p_onConfirmAction();
  ASSERT_TRUE(waitFor([&] { return !control().requests("/pay/digital/currency/order").empty(); }));
  settle();

  auto pager = open();
  ASSERT_TRUE(pager);
  const std::string orderNo = orderNoAt(*pager, 0);
  EXPECT_EQ(orderNo.rfind("DC", 0), 0u) << orderNo;
  auto& list = deposits(*pager);
  list.didSelectRowAtIndexPath(*list.tableView(), {0, 0});
  auto result = pushed<OVApplicationTopupAuditResultViewController>();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->orderNo, orderNo);
  ASSERT_TRUE(waitFor([&] { return result->infoModel != nullptr; }));
}

}  // namespace
