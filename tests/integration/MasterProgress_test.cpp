// The way to master against the simulated broker: the progress screen loads the user's profile
// and this week's and this month's records together, and its shortcuts open the user's copy
// orders (copied ones first, published ones when first turned to; the back swipe only on page
// one; the published list still while the pages are dragged) and the past periods by week and by
// month. Each screen is rendered to a picture.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/ML/OVMasterInfoModel.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "FOLLOW/VC/OVMasterMyFocusedController.h"
#include "FOLLOW/VC/OVMasterMyFollowedController.h"
#include "FOLLOW/VC/OVMasterRecordController.h"
#include "FOLLOW/VC/OVMasterTranscationDataController.h"
#include "FOLLOW/VW/OVMasterHistoryCell.h"
#include "FOLLOW/VW/OVMasterTranscationCell.h"
#include "FOLLOW/VW/OVMasterTranscationDataHeaderView.h"
#include "FOLLOW/VW/OVMasterTranscationDataNewCell.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVMarketsPageContentView.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/PagingTitleBar.h"
#include "support/RenderPath.h"
#include "support/TradeAccounts.h"

namespace masterprogress {

namespace json = boost::json;
using resttest::ScreenFlowTest;

constexpr const char* kProgress = "/follow/master/masterAlternativeProgress";
constexpr const char* kInfo = "/follow/master/masterInfo";
constexpr const char* kMine = "/follow/order/mineOrder";
constexpr const char* kHistory = "/follow/master/beMasterHistory";

class MasterProgress : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    logIn();
    waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; });
  }
  std::shared_ptr<OVMasterTranscationDataController> progress() {
    auto screen = push(std::make_shared<OVMasterTranscationDataController>());
    EXPECT_TRUE(waitFor([&] { return screen->header->model() && screen->dataSourceArray.size() == 2; }));
    foundation::RunLoop::main().runFor(0.2);
    window->layoutIfNeeded();
    return screen;
  }
  static json::object params(const char* path) { return lastRequest(path).at("params").as_object(); }
  static size_t sent(const char* path) { return control().requests(path).size(); }
  static void press(ui::Button& b) { b.sendActionsForControlEvents(ui::ControlEventTouchUpInside); }
  void shot(const char* file) {
    foundation::RunLoop::main().runFor(0.3);
    window->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window, renderPath(file).string(), 2)) << file;
  }
  // Turns the pager to `page` as a title tap does.
  static void turnTo(OVApplicationSGPagerController& pager, int64_t page) {
    pager.pageTitleView->selectItemAtIndex(page);
    foundation::RunLoop::main().runFor(0.2);
  }
};

TEST_F(MasterProgress, TheProgressScreenShowsTheUsersProfileOverTheWeekAndTheMonth) {
  auto screen = progress();
  EXPECT_EQ(params(kInfo), (json::object{{"masterUserId", "10001"}})) << "the user's own id and no period";
  EXPECT_EQ(sent(kProgress), 1u);
  EXPECT_FALSE(ov_existingPageLoadView(*screen->view()));
  EXPECT_EQ(screen->header->nickNameL->text(), screen->header->model()->nickname);
  auto week = std::dynamic_pointer_cast<OVMasterTranscationDataNewCell>(
      screen->cellForRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 0)));
  auto month = std::dynamic_pointer_cast<OVMasterTranscationDataNewCell>(
      screen->cellForRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 1)));
  ASSERT_TRUE(week && month);
  EXPECT_FALSE(week->isMonth);
  EXPECT_TRUE(month->isMonth);
  EXPECT_EQ(week->model, screen->recordAt(0));
  shot("master-progress.png");

  // The shortcut to the watched masters opens its stand-in.
  press(*screen->header->myFocusedB);
  EXPECT_TRUE(waitForTop<OVMasterMyFocusedController>());
}

TEST_F(MasterProgress, MyCopyOrdersLoadTheCopiedPageFirstAndThePublishedOneWhenShown) {
  // A copy of the masters' first published order, as the copy sheet places it.
  OVTradeAccountManager::shardManager().accountList = {testsupport::account("L10001", "LIVE")};
  const OVResponse copy = answer([](OVCompletionClosure done) {
    OVTradeNetwork::openOrderWithSymbolCode(std::string("EURUSD"), 0, std::string("0.01"), std::nullopt, std::nullopt,
                                            std::nullopt, std::string("FO1000"), std::nullopt, done);
  });
  OVTradeAccountManager::shardManager().reset();
  auto screen = progress();
  control().clearRequests();
  press(*screen->header->myFollowB);
  auto orders = waitForTop<OVMasterMyFollowedController>();
  ASSERT_TRUE(orders);
  ASSERT_TRUE(waitFor([] { return sent(kMine) == 1; }));
  EXPECT_EQ(params(kMine), (json::object{{"mineOrderType", "FOLLOW"}, {"pageNum", "1"}, {"pageSize", "20"}}));
  auto copied = std::dynamic_pointer_cast<OVMasterMyFollowedListController>(orders->chidleArray[0]);
  auto published = std::dynamic_pointer_cast<OVMasterMyFollowedListController>(orders->chidleArray[1]);
  ASSERT_TRUE(waitFor([&] { return !ov_existingPageLoadView(*copied->tableView()) ||
                                   !ov_existingPageLoadView(*copied->tableView())->config()->isLoading; }));
  if (copy.responseCode == 200) {
    ASSERT_FALSE(copied->dataSourceArray.empty()) << "the new copy shows";
    EXPECT_EQ(std::dynamic_pointer_cast<OVMasterFollowListModel>(copied->dataSourceArray.front())->followOrderId,
              "FO1000");
  }
  EXPECT_FALSE(published->isViewLoaded()) << "the second page waits until shown";
  EXPECT_FALSE(orders->interactivePopDisabled());
  shot("master-my-orders-copied.png");

  turnTo(*orders, 1);
  ASSERT_TRUE(waitFor([] { return sent(kMine) == 2; }));
  EXPECT_EQ(params(kMine), (json::object{{"mineOrderType", "PUBLISH"}, {"pageNum", "1"}, {"pageSize", "20"}}));
  EXPECT_TRUE(orders->interactivePopDisabled()) << "a right swipe turns back to page one";

  // A drag between the pages stills the published list until it rests in view.
  auto& paging = *orders->pageContentView->scrollView();
  orders->pageContentView->scrollViewWillBeginDragging(paging);
  EXPECT_FALSE(published->tableView()->isScrollEnabled());
  orders->pageContentView->scrollViewDidEndDecelerating(paging);
  EXPECT_TRUE(published->tableView()->isScrollEnabled());
  shot("master-my-orders-published.png");

  turnTo(*orders, 0);
  EXPECT_FALSE(orders->interactivePopDisabled());
  EXPECT_EQ(sent(kMine), 2u) << "returning to a page does not reload it";
}

TEST_F(MasterProgress, PublishedOrdersTakeTheRowOfTheirStateAndNoneOffersFollow) {
  auto list = std::make_shared<OVMasterMyFollowedListController>();
  list->setIsPublish(true);
  push(list);
  ASSERT_TRUE(waitFor([] { return sent(kMine) >= 1; }));
  foundation::RunLoop::main().runFor(0.2);
  // Two of the user's own orders, one closed in full.
  for (const bool closed : {false, true}) {
    auto o = std::make_shared<OVMasterFollowListModel>();
    o->userId = "10001";
    o->symbol = "EURUSD";
    o->direction = "SELL";
    o->alreadyCloseAll = closed;
    list->dataSourceArray.push_back(o);
  }
  auto table = list->tableView();
  const int64_t n = int64_t(list->dataSourceArray.size());
  auto open = std::dynamic_pointer_cast<OVMasterTranscationCell>(
      list->cellForRowAtIndexPath(*table, ui::IndexPath::forRow(n - 2, 0)));
  auto closed = std::dynamic_pointer_cast<OVMasterHistoryCell>(
      list->cellForRowAtIndexPath(*table, ui::IndexPath::forRow(n - 1, 0)));
  ASSERT_TRUE(open && closed);
  EXPECT_TRUE(open->followB->isHidden()) << "the user's own order";
  EXPECT_EQ(list->heightForRowAtIndexPath(*table, ui::IndexPath::forRow(n - 1, 0)), OVMasterHistoryCell::rowHeight());
  list->didSelectRowAtIndexPath(*table, ui::IndexPath::forRow(n - 1, 0));
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(navigation->topViewController(), list) << "a row tap opens nothing";
}

TEST_F(MasterProgress, ThePastPeriodsListWeeksAndMonthsEachAsAPeriodSection) {
  auto screen = progress();
  control().clearRequests();
  press(*screen->header->historyB);
  auto records = waitForTop<OVMasterRecordController>();
  ASSERT_TRUE(records);
  auto weeks = std::dynamic_pointer_cast<OVMasterRecordListController>(records->chidleArray[0]);
  auto months = std::dynamic_pointer_cast<OVMasterRecordListController>(records->chidleArray[1]);
  ASSERT_TRUE(waitFor([&] { return !weeks->dataSourceArray.empty(); }));
  EXPECT_EQ(params(kHistory), (json::object{{"masterType", "WEEK"}, {"pageNum", "1"}, {"pageSize", "20"}}));
  EXPECT_EQ(weeks->numberOfSectionsInTableView(*weeks->tableView()), int64_t(weeks->dataSourceArray.size()));
  shot("master-records-weeks.png");

  turnTo(*records, 1);
  ASSERT_TRUE(waitFor([&] { return !months->dataSourceArray.empty(); }));
  EXPECT_EQ(params(kHistory), (json::object{{"masterType", "MONTH"}, {"pageNum", "1"}, {"pageSize", "20"}}));
  auto& paging = *records->pageContentView->scrollView();
  records->pageContentView->scrollViewWillBeginDragging(paging);
  EXPECT_FALSE(months->tableView()->isScrollEnabled());
  EXPECT_TRUE(weeks->tableView()->isScrollEnabled()) << "the week list ignores the notice";
  records->pageContentView->scrollViewDidEndDecelerating(paging);
  EXPECT_TRUE(months->tableView()->isScrollEnabled());
  shot("master-records-months.png");
}

TEST_F(MasterProgress, AnEmptyHistoryShowsTheEmptyStateAndNoSections) {
  control().fault({{"path", kHistory}, {"data", {{"list", json::array{}}, {"haveNext", false}}}});
  auto list = std::make_shared<OVMasterRecordListController>();
  push(list);
  ASSERT_TRUE(waitFor([] { return sent(kHistory) >= 1; }));
  ASSERT_TRUE(waitFor([&] { return ov_existingPageLoadView(*list->tableView()) &&
                                   !ov_existingPageLoadView(*list->tableView())->config()->isLoading; }));
  EXPECT_EQ(ov_existingPageLoadView(*list->tableView())->config()->imageName, "zud_load_nodata");
  EXPECT_EQ(list->numberOfSectionsInTableView(*list->tableView()), 0);
  control().clearFaults();
}

}  // namespace masterprogress
