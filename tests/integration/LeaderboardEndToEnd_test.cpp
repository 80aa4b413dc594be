// The masters' second share end to end against the simulated back end, as the demo user lives it:
// the new-master popup shows once at start-up; unticked and confirmed, automatic follow is off
// in the trade settings; then the leaderboard by its route, both rules, a master watched from
// the podium's profile and found among the watched masters, and the past periods.
#include "ScreenFlowFixture.h"

#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextController.h"
#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VC/OVMasterMyFocusedController.h"
#include "FOLLOW/VC/OVMasterRecordController.h"
#include "FOLLOW/VC/OVMasterTranscationDataController.h"
#include "FOLLOW/VW/OVMasterInfoHeaderView.h"
#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "FOLLOW/VW/OVMasterTranscationDataHeaderView.h"
#include "FOLLOW/ML/OVMasterFocusListModel.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "HOME/OTHER/OVHomeAlertManager.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "LEADERBOARD/VC/OVLeaderboardController.h"
#include "LEADERBOARD/VC/OVMasterRankListController.h"
#include "LEADERBOARD/VW/OVMasterBecomeAlert.h"
#include "LEADERBOARD/VW/OVMasterRankHeaderAvatarView.h"
#include "SETTING/VC/OVApplicationTradeSettingViewController.h"
#include "USER/ML/OVCustomerModel.h"

namespace leaderboardendtoend {

using resttest::ScreenFlowTest;

class LeaderboardEndToEnd : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    OVFrontConfigManager::resetForTesting();
    OVHomeAlertManager::sharedManager().resetForTesting();
    OVHomeAlertManager::sharedManager().setParentViewController(first);
    control().fault({{"path", "/front/common/banner"}, {"data", boost::json::array{}}});
  }
  void TearDown() override {
    OVHomeAlertManager::sharedManager().resetForTesting();
    ScreenFlowTest::TearDown();
    OVFrontConfigManager::resetForTesting();
  }
  static std::vector<std::shared_ptr<OVMasterBecomeAlert>> masterPopups() {
    return testsupport::listedPopups<OVMasterBecomeAlert>();
  }
};

TEST_F(LeaderboardEndToEnd, TheDemoUserBecomesAMasterAndWalksTheRankings) {
  logIn();
  ASSERT_TRUE(waitFor([] {
    auto user = OVCustomerManager::sharedManager().user();
    return user && user->geniusInfo && OVSwitchManager::sharedManager().isSetted();
  }));
  ASSERT_TRUE(OVCustomerManager::sharedManager().user()->autoFollowFlag()) << "the demo user starts with it on";

  // The popup of the week shows once, however often the queue asks.
  OVHomeAlertManager::sharedManager().check(OVHomeAlertManager::Genius);
  ASSERT_TRUE(waitFor([] { return masterPopups().size() == 1; }));
  auto popup = masterPopups().front();
  EXPECT_EQ(popup->titleLabel->text().find(OVLocalizedString("Genius_Become_Week")) != std::string::npos, true);
  popup->checkButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  popup->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([] { return masterPopups().empty(); }));
  OVHomeAlertManager::sharedManager().check(OVHomeAlertManager::Genius);
  foundation::RunLoop::main().runFor(0.5);
  EXPECT_TRUE(masterPopups().empty()) << "an announced result shows once";
  ASSERT_TRUE(waitFor([] { return !OVCustomerManager::sharedManager().user()->autoFollowFlag(); }));

  auto settings = push(std::make_shared<OVApplicationTradeSettingViewController>());
  ASSERT_TRUE(waitFor([&] { return !settings->sections().empty(); }));
  EXPECT_FALSE(settings->followEnabled) << "the trade settings show automatic follow off";
  navigation->popToRootViewController(false);
  foundation::RunLoop::main().runPending();

  // The leaderboard by its route, both rules.
  OVRouter::openURLString("vuvuz://orv/app/master/ranking?type=master");
  auto board = waitForTop<OVLeaderboardController>();
  ASSERT_TRUE(board);
  ASSERT_TRUE(waitFor([&] { return board->categoryView->selectedIndex() == 1 && board->geniusAttr && board->profitAttr; }));
  shot("leaderboard-master");
  for (int64_t tab : {1, 0}) {
    board->selectTab(tab);
    foundation::RunLoop::main().runPending();
    board->rulesButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    auto rules = waitForTop<OVApplicationAttributeTextController>();
    ASSERT_TRUE(rules) << tab;
    EXPECT_EQ(rules->attr.hasAttachments(), tab == 0) << "only the profit rules carry the reward table";
    navigation->popViewController(false);
    ASSERT_TRUE(waitForTop<OVLeaderboardController>());
  }
  shot("leaderboard-profit");

  // A master from the podium, watched, then found among the watched masters.
  board->selectTab(1);
  ASSERT_TRUE(waitFor([&] { return board->genius->isViewLoaded() && board->genius->tableView()->tableHeaderView(); }));
  auto podium = std::dynamic_pointer_cast<OVMasterRankHeaderView>(board->genius->tableView()->tableHeaderView());
  ASSERT_TRUE(podium);
  podium->goldView->tapAction();
  auto profile = waitForTop<OVMasterInfoController>();
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->masterType, std::optional<std::string>("WEEK"));
  ASSERT_TRUE(waitFor([&] { return profile->model != nullptr; }));
  const std::string master = profile->geniusId;
  profile->headerView->watchB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return profile->headerView->watchB->isHidden(); }));
  navigation->popViewController(false);
  ASSERT_TRUE(waitForTop<OVLeaderboardController>());

  auto progress = push(std::make_shared<OVMasterTranscationDataController>());
  ASSERT_TRUE(waitFor([&] { return progress->header->model() != nullptr; }));
  progress->header->myFocusedB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto watched = waitForTop<OVMasterMyFocusedController>();
  ASSERT_TRUE(watched);
  ASSERT_TRUE(waitFor([&] { return !watched->dataSourceArray.empty(); }));
  auto first = std::dynamic_pointer_cast<OVMasterFocusListModel>(watched->dataSourceArray.front());
  EXPECT_EQ(first->masterId, master) << "the master watched from the podium";
  navigation->popViewController(false);
  ASSERT_TRUE(topIs(progress));

  progress->header->historyB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto records = waitForTop<OVMasterRecordController>();
  ASSERT_TRUE(records);
  auto weeks = std::dynamic_pointer_cast<OVMasterRecordListController>(records->chidleArray[0]);
  EXPECT_TRUE(waitFor([&] { return !weeks->dataSourceArray.empty(); })) << "the demo user's past weeks";
}

}  // namespace leaderboardendtoend
