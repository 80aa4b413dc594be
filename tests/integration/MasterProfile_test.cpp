// A master's profile against the simulated broker: the profile request, the two order tabs and
// what they ask for, the watch toggle (sent as a GET with 1 or 0, buttons swapped only on
// success, nothing sent while signed out), a failed first page whose retry only uncovers the list,
// a failed load-more that asks for the same page again, and Follow on a sell order.
#include "ScreenFlowFixture.h"

#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/OVMasterManager.h"
#include "FOLLOW/VW/OVMasterFollowView.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "support/ListedPopups.h"
#include "support/RenderPath.h"
#include "support/TradeAccounts.h"
#include "FOLLOW/ML/OVMasterInfoModel.h"
#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VC/OVMasterTranscationController.h"
#include "FOLLOW/VW/OVMasterInfoHeaderView.h"
#include "FOLLOW/VW/OVMasterTranscationCell.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/RefreshControls.h"

namespace masterprofile {

namespace json = boost::json;
using resttest::ScreenFlowTest;

constexpr const char* kInfo = "/follow/master/masterInfo";
constexpr const char* kOrders = "/follow/order/masterOrderList";
constexpr const char* kWatch = "/follow/likeMaster/follow";

class MasterProfile : public ScreenFlowTest {
 protected:
  std::shared_ptr<OVMasterInfoController> profile(const std::string& id) {
    auto screen = std::make_shared<OVMasterInfoController>();
    screen->setGeniusId(id);
    push(screen);
    EXPECT_TRUE(waitFor([&] { return screen->model && !control().requests(kOrders).empty(); }));
    foundation::RunLoop::main().runFor(0.2);
    window->layoutIfNeeded();
    return screen;
  }
  static std::shared_ptr<OVMasterOrderListController> list(const OVMasterInfoController& s, size_t i) {
    return std::dynamic_pointer_cast<OVMasterOrderListController>(s.chidleArray.at(i));
  }
  static json::object params(const char* path) { return lastRequest(path).at("params").as_object(); }
  static size_t sent(const char* path) { return control().requests(path).size(); }
  static void press(ui::Button& b) { b.sendActionsForControlEvents(ui::ControlEventTouchUpInside); }
};

TEST_F(MasterProfile, TheProfileAndItsTwoTabsAskForTheMastersOrders) {
  logIn();
  auto screen = profile("20002");
  EXPECT_EQ(params(kInfo), (json::object{{"masterUserId", "20002"}})) << "no period from a card";
  EXPECT_EQ(screen->model->userId, "20002");
  EXPECT_EQ(screen->headerView->nickNameL->text(), "Ben Ortiz");
  EXPECT_EQ(params(kOrders),
            (json::object{{"masterUserId", "20002"}, {"pageNum", "1"}, {"pageSize", "20"}, {"type", "NEW"}}));
  auto open = list(*screen, 0);
  ASSERT_FALSE(open->dataSourceArray.empty());
  for (const auto& row : open->dataSourceArray)
    EXPECT_EQ(std::dynamic_pointer_cast<OVMasterFollowListModel>(row)->userId, "20002");

  screen->selectTab(1);
  ASSERT_TRUE(waitFor([] { return params(kOrders).at("type") == "HISTORY"; }));
  auto closed = list(*screen, 1);
  ASSERT_TRUE(waitFor([&] { return !closed->dataSourceArray.empty(); }));
  for (const auto& row : closed->dataSourceArray)
    EXPECT_TRUE(std::dynamic_pointer_cast<OVMasterFollowListModel>(row)->alreadyCloseAll);

  // A row tap opens nothing.
  open->didSelectRowAtIndexPath(*open->tableView(), ui::IndexPath::forRow(0, 0));
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(MasterProfile, TheWatchToggleSwapsTheButtonsOnlyWhenTheServerAgreesAndTheCountFollowsTheServer) {
  logIn();
  auto screen = profile("20003");
  auto header = screen->headerView;
  const bool watching = screen->model->followFlag;
  const auto fans = header->fansCountL->text();
  auto& first = watching ? *header->watchedB : *header->watchB;
  ASSERT_FALSE(first.isHidden());

  control().fault({{"path", kWatch}, {"code", 400}, {"msg", "try later"}});
  press(first);
  ASSERT_TRUE(waitFor([&] { return messageHudText(*screen->view()).has_value(); }));
  EXPECT_EQ(messageHudText(*screen->view()), "try later");
  EXPECT_FALSE(first.isHidden()) << "a refusal keeps the buttons";
  control().clearFaults();

  const long before = std::stol(fans);
  for (const bool want : {!watching, watching}) {
    control().clearRequests();
    const auto old = screen->model;
    press(want ? *header->watchB : *header->watchedB);
    ASSERT_TRUE(waitFor([&] { return sent(kWatch) == 1 && header->watchB->isHidden() == want; }));
    EXPECT_EQ(params(kWatch), (json::object{{"followFlag", want ? "1" : "0"}, {"masterUserId", "20003"}}));
    EXPECT_EQ(header->watchedB->isHidden(), !want);
    // The profile loads again behind the shown one, with the server's new count.
    ASSERT_TRUE(waitFor([&] { return sent(kInfo) == 1 && screen->model != old; }));
    window->layoutIfNeeded();
    EXPECT_EQ(header->fansCountL->text(), std::to_string(before + (want == watching ? 0 : want ? 1 : -1)));
    EXPECT_EQ(screen->model->followFlag, want);
    EXPECT_FALSE(ov_existingPageLoadView(*screen->view()) && ov_existingPageLoadView(*screen->view())->config() &&
                 ov_existingPageLoadView(*screen->view())->config()->isLoading)
        << "no loading cover over the shown profile";
  }
}

TEST_F(MasterProfile, APlacedOrderLoadsTheProfileAgainAndAFailedReloadKeepsTheShownOne) {
  logIn();
  auto screen = profile("20002");
  const auto shown = screen->model;
  control().clearRequests();
  control().fault({{"path", kInfo}, {"code", 500}});
  foundation::NotificationCenter::defaultCenter().post(kSubmitOrderSuccessNotification);
  ASSERT_TRUE(waitFor([&] { return sent(kInfo) == 1; }));
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(screen->model, shown) << "a failed reload keeps the profile on screen";
  EXPECT_EQ(ov_existingPageLoadView(*screen->view()), nullptr) << "and shows no error over it";
  control().clearFaults();
  foundation::NotificationCenter::defaultCenter().post(kSubmitOrderSuccessNotification);
  EXPECT_TRUE(waitFor([&] { return sent(kInfo) == 2 && screen->model != shown; }));
  EXPECT_EQ(screen->model->userId, "20002");
}

// A copy placed from the open orders: the list loads its first page again and shows the copier
// count the server now holds; a reload that fails keeps the shown rows and the page reached.
TEST_F(MasterProfile, ACopyLoadsTheOpenOrdersAgainWithTheServersCopierCount) {
  auto& accounts = OVTradeAccountManager::shardManager();  // listening before the session starts
  logIn();
  ASSERT_TRUE(waitFor([&] { return !accounts.accountList.empty(); }));
  auto screen = profile("20002");
  auto open = list(*screen, 0);
  ASSERT_FALSE(open->dataSourceArray.empty());
  const auto order = open->orderAt(0);
  const std::int64_t copiers = order->followPeopleCount;
  auto cell = std::dynamic_pointer_cast<OVMasterTranscationCell>(
      open->cellForRowAtIndexPath(*open->tableView(), ui::IndexPath::forRow(0, 0)));
  ASSERT_TRUE(cell && cell->followBlock);

  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setBool(true, kGeniusFollowAlertKey);
  cell->followBlock();
  ASSERT_TRUE(waitFor([] {
    auto sheets = testsupport::listedPopups<OVMasterFollowView>();
    return sheets.size() == 1 && sheets.front()->symbolInfo && !sheets.front()->symbolModel->ask.empty();
  }));
  auto sheet = testsupport::listedPopups<OVMasterFollowView>().front();
  foundation::RunLoop::main().runFor(0.3);
  control().clearRequests();
  press(*sheet->actionB);
  ASSERT_TRUE(waitFor([] { return sent("/trade/order/open") == 1; }));
  ASSERT_TRUE(waitFor([&] {
    return sent(kOrders) == 1 && open->orderAt(0) && open->orderAt(0) != order &&
           open->orderAt(0)->followOrderId == order->followOrderId;
  })) << "the open orders load again after the copy";
  EXPECT_EQ(params(kOrders),
            (json::object{{"masterUserId", "20002"}, {"pageNum", "1"}, {"pageSize", "20"}, {"type", "NEW"}}));
  EXPECT_EQ(open->orderAt(0)->followPeopleCount, copiers + 1);
  auto shownCell = std::dynamic_pointer_cast<OVMasterTranscationCell>(
      open->cellForRowAtIndexPath(*open->tableView(), ui::IndexPath::forRow(0, 0)));
  ASSERT_TRUE(shownCell);
  EXPECT_EQ(shownCell->followsL->text(), ov_countText(copiers + 1)) << "the row shows the new count";
  EXPECT_EQ(ov_existingPageLoadView(*open->tableView()), nullptr) << "no cover over the list";

  const auto rows = open->dataSourceArray;
  open->pageNo = 2;  // as after a load-more
  control().fault({{"path", kOrders}, {"code", 500}, {"msg", "busy"}});
  foundation::NotificationCenter::defaultCenter().post(kSubmitOrderSuccessNotification);
  ASSERT_TRUE(waitFor([] { return sent(kOrders) == 2; }));
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(open->dataSourceArray, rows) << "a failed reload keeps the rows";
  EXPECT_EQ(open->pageNo, 2u) << "and the page reached, so load-more asks for the next one";
  EXPECT_EQ(ov_existingPageLoadView(*open->tableView()), nullptr);
  control().clearFaults();
  for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
  waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); });
  defaults.removeObjectForKey(kGeniusFollowAlertKey);
  accounts.reset();
}

TEST_F(MasterProfile, SignedOutTheToggleOnlyOpensTheLogIn) {
  auto screen = profile("20001");
  routes.emplace(std::vector<std::string>{"vuvuz://orv/app/login"});
  control().clearRequests();
  press(*screen->headerView->watchB);
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/login"});
  EXPECT_EQ(sent(kWatch), 0u);
}

TEST_F(MasterProfile, AFailedFirstPageShowsTheNetworkErrorWhoseRetryOnlyUncoversTheList) {
  control().fault({{"path", kOrders}, {"code", 401}, {"msg", "refused"}});
  auto screen = std::make_shared<OVMasterInfoController>();
  screen->setGeniusId("20001");
  push(screen);
  ASSERT_TRUE(waitFor([] { return sent(kOrders) >= 1; }));
  auto open = list(*screen, 0);
  auto table = open->tableView();
  ASSERT_TRUE(waitFor([&] { return ov_existingPageLoadView(*table) && !ov_existingPageLoadView(*table)->config()->isLoading; }));
  auto state = ov_existingPageLoadView(*table);
  EXPECT_EQ(state->config()->imageName, "zud_load_nosignal") << "not the failed state, whatever the code";
  control().clearFaults();
  const size_t before = sent(kOrders);
  state->config()->buttonActionBlock();
  ov_dismissPageLoadingView(table);
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(sent(kOrders), before) << "retry sends nothing";
}

TEST_F(MasterProfile, AFailedLoadMoreKeepsTheRowsAndAsksForTheSamePageAgain) {
  auto screen = profile("20001");
  auto open = list(*screen, 0);
  const size_t rows = open->dataSourceArray.size();
  ASSERT_GT(rows, 0u);
  control().fault({{"path", kOrders}, {"code", 500}, {"msg", "busy"}});
  ++open->pageNo;
  open->p_request();
  ASSERT_TRUE(waitFor([&] { return open->pageNo == 1; })) << "the failed page is stepped back";
  EXPECT_EQ(open->dataSourceArray.size(), rows);
  EXPECT_EQ(ui::LoadMoreFooter::of(*open->tableView())->state(), ui::RefreshState::NoMoreData);
  control().clearFaults();
}

TEST_F(MasterProfile, FollowOnASellRowCopiesOnTheSellSideWithTheOrdersLots) {
  logIn();
  auto screen = profile("20002");
  auto open = list(*screen, 0);
  const auto rows = open->dataSourceArray.size();
  std::optional<int64_t> sell;
  for (size_t i = 0; i < rows; ++i)
    if (!std::dynamic_pointer_cast<OVMasterFollowListModel>(open->dataSourceArray[i])->isBuy()) sell = int64_t(i);
  ASSERT_TRUE(sell);
  auto cell = std::dynamic_pointer_cast<OVMasterTranscationCell>(
      open->cellForRowAtIndexPath(*open->tableView(), ui::IndexPath::forRow(*sell, 0)));
  ASSERT_TRUE(cell && cell->followBlock);
  EXPECT_FALSE(cell->followB->isHidden()) << "another master's order";

  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setBool(true, kGeniusFollowAlertKey);
  OVTradeAccountManager::shardManager().accountList = {testsupport::account("L10001", "LIVE"),
                                                       testsupport::account("D10001", "DEMO")};
  cell->followBlock();
  ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVMasterFollowView>().size() == 1; }));
  auto sheet = testsupport::listedPopups<OVMasterFollowView>().front();
  EXPECT_EQ(sheet->submitModel->side, 1);
  EXPECT_EQ(sheet->submitModel->lots, open->orderAt(*sell)->volume());
  EXPECT_EQ(sheet->followOrderId, open->orderAt(*sell)->followOrderId);
  sheet->ov_dismissPopup();
  waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); });
  defaults.removeObjectForKey(kGeniusFollowAlertKey);
  OVTradeAccountManager::shardManager().reset();
}

TEST_F(MasterProfile, TheFirstRowsFollowButtonTakesTheTap) {
  logIn();
  auto screen = profile("20001");
  auto open = list(*screen, 0);
  auto cells = open->tableView()->visibleCells();
  ASSERT_FALSE(cells.empty());
  auto row = std::dynamic_pointer_cast<OVMasterTranscationCell>(cells.front());
  ASSERT_TRUE(row);
  const auto& b = row->followB;
  const auto centre = b->convertPointTo({b->bounds().midX(), b->bounds().midY()}, window.get());
  EXPECT_EQ(window->hitTest(centre), b) << "the load-more footer, not yet below the rows, lets it through";
}

TEST_F(MasterProfile, TheUsersOwnProfileOffersNoWatchButton) {
  logIn();
  ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  auto screen = profile("10001");
  EXPECT_TRUE(screen->headerView->watchB->isHidden());
  EXPECT_TRUE(screen->headerView->watchedB->isHidden());
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("master-profile-own.png").string(), 2));
}

}  // namespace masterprofile
