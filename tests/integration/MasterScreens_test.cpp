// The master screens against the simulated back end: the profile's request by where it was opened,
// its id, reload on log-in and retry; the watched masters' rows and toggles; the progress screen's
// periods, sections and failures; and the new-master popup's automatic-follow choice.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "FOLLOW/ML/OVMasterFocusListModel.h"
#include "FOLLOW/ML/OVMasterInfoModel.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VC/OVMasterMyFocusedController.h"
#include "FOLLOW/VC/OVMasterTranscationDataController.h"
#include "FOLLOW/VW/OVMasterInfoHeaderView.h"
#include "FOLLOW/VW/OVMasterMyFocusedCell.h"
#include "FOLLOW/VW/OVMasterTranscationDataHeaderView.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "LEADERBOARD/VW/OVMasterBecomeAlert.h"
#include "UIKit/Views/RefreshControls.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"
#include "support/RouteRecorder.h"
#include "support/ScopedDefaultTimeZone.h"

namespace masterscreens {

namespace json = boost::json;
using resttest::ScreenFlowTest;

constexpr const char* kInfo = "/follow/master/masterInfo";
constexpr const char* kWatchList = "/follow/likeMaster/followList";
constexpr const char* kWatch = "/follow/likeMaster/follow";
constexpr const char* kProgress = "/follow/master/masterAlternativeProgress";
constexpr const char* kSwitch = "/common/switch/updateSwitch";
constexpr const char* kMine = "/follow/master/mine";
constexpr const char* kAiko = "20001";

class MasterScreens : public ScreenFlowTest {
 protected:
  static size_t sent(const char* path) { return control().requests(path).size(); }
  static json::object params(const char* path) { return lastRequest(path).at("params").as_object(); }
  static std::string param(const json::object& request, const char* key) {
    const auto* p = request.if_contains("params");
    const auto* v = p && p->is_object() ? p->get_object().if_contains(key) : nullptr;
    if (!v) return "";
    return v->is_string() ? std::string(v->get_string()) : json::serialize(*v);
  }
  static void signIn() {
    logIn();
    ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  }
  static bool hasNetError(const ui::View& host) {
    auto cover = ov_existingPageLoadView(host);
    return cover && !cover->isHidden() && cover->retryButton() && !cover->retryButton()->isHidden();
  }
  std::shared_ptr<OVMasterInfoController> profile(const std::string& id, std::optional<std::string> type) {
    auto screen = std::make_shared<OVMasterInfoController>();
    screen->setGeniusId(id);
    screen->setMasterType(std::move(type));
    push(screen);
    EXPECT_TRUE(waitFor([&] { return screen->model != nullptr; })) << id;
    return screen;
  }
  // The signed-in user watches exactly these masters.
  static void watchOnly(const std::vector<std::string>& ids) {
    for (int m = 0; m < 6; ++m) {
      const std::string id = std::to_string(20001 + m);
      const bool on = std::find(ids.begin(), ids.end(), id) != ids.end();
      answer([&](OVCompletionClosure done) { OVMasterNetwork::focusGeniusWithfollowFlag(on, id, done); });
    }
  }
  std::shared_ptr<OVMasterMyFocusedController> watched() {
    auto list = push(std::make_shared<OVMasterMyFocusedController>());
    EXPECT_TRUE(waitFor([&] { return sent(kWatchList) > 0 && !ov_existingPageLoadView(*list->tableView()); }));
    foundation::RunLoop::main().runFor(0.2);
    window->layoutIfNeeded();
    return list;
  }
  static std::shared_ptr<OVMasterMyFocusedCell> row(OVMasterMyFocusedController& list, int64_t r) {
    return std::dynamic_pointer_cast<OVMasterMyFocusedCell>(
        list.cellForRowAtIndexPath(*list.tableView(), ui::IndexPath::forRow(r, 0)));
  }
};

TEST_F(MasterScreens, TheProfileAsksByWhereItWasOpenedAndKeepsTheAskedId) {
  signIn();
  struct Case {
    std::optional<std::string> type;
    json::object expected;
  } cases[] = {
      {std::string("WEEK"), {{"masterUserId", kAiko}, {"masterType", "WEEK"}}},
      {std::string("MONTH"), {{"masterUserId", kAiko}, {"masterType", "MONTH"}}},
      {std::nullopt, {{"masterUserId", kAiko}}},  // the copy-trading feed and the watched list
  };
  for (const auto& c : cases) {
    control().clearRequests();
    auto screen = profile(kAiko, c.type);
    EXPECT_EQ(params(kInfo), c.expected);
    navigation->popToRootViewController(false);
  }
  control().fault({{"path", kInfo}, {"data", json::object{{"userId", "999"}, {"nickname", "Someone"}}}});
  auto screen = profile(kAiko, std::nullopt);
  EXPECT_EQ(screen->model->userId, kAiko) << "the answer's id gives way to the asked one";
  EXPECT_EQ(screen->headerView->model()->userId, kAiko);
}

TEST_F(MasterScreens, TheProfileReloadsOnLogInAndItsRetryAsksAgain) {
  signIn();
  control().fault({{"path", kInfo}, {"code", 500}});
  auto screen = std::make_shared<OVMasterInfoController>();
  screen->setGeniusId(kAiko);
  push(screen);
  ASSERT_TRUE(waitFor([&] { return hasNetError(*screen->view()); }));
  control().clearFaults();
  const size_t before = sent(kInfo);
  ov_existingPageLoadView(*screen->view())->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return screen->model != nullptr; })) << "the retry sends the profile request again";
  EXPECT_EQ(sent(kInfo), before + 1);
  EXPECT_FALSE(hasNetError(*screen->view()));

  foundation::NotificationCenter::defaultCenter().post("kUserLoginStateChangeNotification");
  EXPECT_TRUE(waitFor([&] { return sent(kInfo) == before + 2; })) << "a log-in change asks again";
}

TEST_F(MasterScreens, TheProfileBarTurnsWhiteOverItsOwnHeight) {
  signIn();
  auto screen = profile(kAiko, std::string("WEEK"));
  auto bar = screen->navigationView;
  ASSERT_TRUE(bar);
  EXPECT_TRUE(screen->zud_navigationBarHidden());
  auto main = screen->pager->mainTableView();
  main->setContentOffset({0, bar->frame().height()});
  foundation::RunLoop::main().runPending();
  EXPECT_DOUBLE_EQ(bar->backgroundColor().alpha, 1);
  main->setContentOffset({0, -20});
  foundation::RunLoop::main().runPending();
  EXPECT_DOUBLE_EQ(bar->backgroundColor().alpha, 0) << "pulled above the top, the bar stays clear";
  main->setContentOffset({0, 0});
  shot("master-profile");
}

TEST_F(MasterScreens, WatchedRowsStartWatchedAndChangeOnlyWhenTheServerAgrees) {
  signIn();
  watchOnly({"20001", "20005"});
  control().clearRequests();
  auto list = watched();
  ASSERT_EQ(list->dataSourceArray.size(), 2u);
  EXPECT_EQ(params(kWatchList), (json::object{{"pageNum", "1"}, {"pageSize", "20"}}));
  auto first = row(*list, 0);
  EXPECT_FALSE(first->watchedB->isHidden()) << "every mapped row starts watched, whatever the answer says";
  EXPECT_TRUE(first->watchB->isHidden());
  auto formerMaster = row(*list, 1);
  EXPECT_EQ(formerMaster->rateL->text(), OVLocalizedString("Home_Genius_Profit_Week") + " --");
  shot("master-watched");

  // Unwatch, then watch again: two requests, 0 then 1, the row ends watched.
  first->watchedB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return sent(kWatch) == 1 && row(*list, 0)->watchedB->isHidden(); }));
  row(*list, 0)->watchB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return sent(kWatch) == 2 && !row(*list, 0)->watchedB->isHidden(); }));
  auto requests = control().requests(kWatch);
  EXPECT_EQ(param(requests[0].as_object(), "followFlag"), "0");
  EXPECT_EQ(param(requests[1].as_object(), "followFlag"), "1");
  EXPECT_EQ(param(requests[1].as_object(), "masterUserId"), kAiko);

  // A refused change leaves the row as it was.
  control().fault({{"path", kWatch}, {"code", 400}, {"msg", "Try again later."}});
  row(*list, 0)->watchedB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return messageHudText(*list->view()) == std::string("Try again later."); }));
  EXPECT_FALSE(row(*list, 0)->watchedB->isHidden());
  EXPECT_TRUE(std::dynamic_pointer_cast<OVMasterFocusListModel>(list->dataSourceArray[0])->followFlag);
}

TEST_F(MasterScreens, SignedOutAWatchTapOnlyOpensTheLogIn) {
  signIn();
  watchOnly({"20002"});
  auto list = watched();
  ASSERT_EQ(list->dataSourceArray.size(), 1u);
  OVCustomerManager::sharedManager().logout();
  foundation::RunLoop::main().runPending();
  testsupport::RouteRecorder routes({"vuvuz://orv/app/login"});
  control().clearRequests();
  row(*list, 0)->watchedB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/login"});
  EXPECT_EQ(sent(kWatch), 0u);
  EXPECT_FALSE(row(*list, 0)->watchedB->isHidden()) << "the row keeps its state";
}

TEST_F(MasterScreens, LoadMoreFollowsHaveNextAndARowOpensTheProfile) {
  signIn();
  json::array full;
  for (int i = 0; i < 20; ++i) full.push_back(json::object{{"masterId", kAiko}, {"nickname", "M"}, {"master", true}});
  control().fault({{"path", kWatchList}, {"data", json::object{{"list", full}, {"haveNext", true}}}});
  auto list = watched();
  EXPECT_EQ(list->dataSourceArray.size(), 20u);
  EXPECT_NE(ui::LoadMoreFooter::of(*list->tableView())->state(), ui::RefreshState::NoMoreData);
  control().fault({{"path", kWatchList}, {"data", json::object{{"list", json::array{full[0]}}, {"haveNext", false}}}});
  ui::LoadMoreFooter::of(*list->tableView())->beginRefreshing();
  ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.size() == 21; }));
  EXPECT_EQ(params(kWatchList).at("pageNum"), "2");
  EXPECT_EQ(ui::LoadMoreFooter::of(*list->tableView())->state(), ui::RefreshState::NoMoreData);
  control().clearFaults();

  control().clearRequests();
  list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(0, 0));
  auto opened = waitForTop<OVMasterInfoController>();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->geniusId, kAiko);
  ASSERT_TRUE(waitFor([] { return sent(kInfo) > 0; }));
  EXPECT_EQ(params(kInfo), (json::object{{"masterUserId", kAiko}})) << "no period from the watched list";
}

TEST_F(MasterScreens, TheProgressScreenNamesItsPeriodsAndSections) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  signIn();
  auto record = [](const char* start, const char* end) {
    return json::object{{"startTime", start}, {"endTime", end}};
  };
  struct Case {
    json::array records;
    std::vector<std::string> titles;
  } cases[] = {
      {{record("1733011200000", "1733529600000")}, {"Genius_History_Current_Week"}},
      {{record("1733011200000", "1733529600000"), record("1733011200000", "1735603200000"),
        record("1733011200000", "1735603200000")},
       {"Genius_History_Current_Week", "Genius_History_Current_Month", "Genius_History_Current_Month"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    control().fault({{"path", kProgress}, {"data", c.records}});
    auto screen = push(std::make_shared<OVMasterTranscationDataController>());
    ASSERT_TRUE(waitFor([&] { return screen->header->model() && !ov_existingPageLoadView(*screen->view()); }));
    auto table = screen->tableView();
    ASSERT_EQ(screen->numberOfSectionsInTableView(*table), int64_t(c.titles.size()));
    for (size_t s = 0; s < c.titles.size(); ++s) {
      auto header = screen->viewForHeaderInSection(*table, int64_t(s));
      auto title = std::dynamic_pointer_cast<ui::Label>(header->subviews().at(0));
      auto period = std::dynamic_pointer_cast<ui::Label>(header->subviews().at(1));
      EXPECT_EQ(title->text(), OVLocalizedString(c.titles[s])) << s;
      if (s == 0) {
        EXPECT_EQ(period->text(), "12/1/2024 – 12/7/2024") << "1 to 7 December";
      }
    }
    EXPECT_FALSE(screen->header->nickNameL->text().empty()) << "the header is filled even without records";
    navigation->popToRootViewController(false);
    foundation::RunLoop::main().runPending();
  }
  control().clearFaults();
}

TEST_F(MasterScreens, AFailedProgressPartShowsTheErrorOnceBothAnsweredAndRetrySendsBoth) {
  signIn();
  struct Case {
    const char* failing;
  } cases[] = {{kInfo}, {kProgress}};
  for (const auto& c : cases) {
    control().fault({{"path", c.failing}, {"code", 500}});
    auto screen = push(std::make_shared<OVMasterTranscationDataController>());
    ASSERT_TRUE(waitFor([&] { return hasNetError(*screen->view()); })) << c.failing << " failing is not hidden";
    foundation::RunLoop::main().runFor(0.3);
    EXPECT_TRUE(hasNetError(*screen->view())) << c.failing;
    control().clearFaults();
    control().clearRequests();
    ov_existingPageLoadView(*screen->view())->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return sent(kInfo) == 1 && sent(kProgress) == 1 && !ov_existingPageLoadView(*screen->view()); }))
        << c.failing;
    EXPECT_TRUE(screen->header->model());
    navigation->popToRootViewController(false);
    foundation::RunLoop::main().runPending();
  }
}

TEST_F(MasterScreens, TheProgressBarTurnsWhiteAfterItsHeight) {
  signIn();
  auto screen = push(std::make_shared<OVMasterTranscationDataController>());
  ASSERT_TRUE(waitFor([&] { return screen->header->model() && !screen->dataSourceArray.empty(); }));
  auto bar = screen->navigationView;
  screen->tableView()->setContentOffset({0, bar->frame().height()});
  foundation::RunLoop::main().runPending();
  EXPECT_DOUBLE_EQ(bar->backgroundColor().alpha, 1);
}

class NewMasterPopup : public MasterScreens {
 protected:
  // Sets the user's automatic follow and waits until the session holds it.
  static void setAutoFollow(bool on) {
    auto done = std::make_shared<bool>(false);
    OVApplicationConfigSetting::updateQuickFollow(on, [done] { *done = true; });
    ASSERT_TRUE(waitFor([&] { return *done && OVSwitchManager::switchForType(100) == on; }));
    OVCustomerManager::updateUserInfoOnCompletionBlock({});
    ASSERT_TRUE(waitFor([&] {
      auto user = OVCustomerManager::sharedManager().user();
      return user && user->geniusInfo && user->autoFollowFlag() == on;
    }));
  }
  std::shared_ptr<OVMasterBecomeAlert> show(int* dismissed) {
    auto popup = OVMasterBecomeAlert::viewWithType(0, "12/01 - 12/07", "3", "5.00", [dismissed] { ++*dismissed; });
    popup->ov_showAlertPopupOn(first);
    waitFor([&] { return testsupport::listedPopups<OVBasePopup>().size() == 1; });
    return popup;
  }
  static bool gone(const std::shared_ptr<OVBasePopup>& popup) {
    auto shown = testsupport::listedPopups<OVBasePopup>();
    return std::find(shown.begin(), shown.end(), popup) == shown.end();
  }
};

TEST_F(NewMasterPopup, ConfirmingChangesAutomaticFollowOnlyWhenTheBoxDiffers) {
  signIn();
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::sharedManager().isSetted(); }));
  struct Case {
    bool flag, ticked;
    const char* sentStatus;  // nullptr: nothing sent
  } cases[] = {
      {true, true, nullptr},
      {true, false, "DISABLE"},
      {false, false, nullptr},
      {false, true, "ENABLE"},
  };
  for (const auto& c : cases) {
    setAutoFollow(c.flag);
    control().clearRequests();
    int dismissed = 0;
    auto popup = show(&dismissed);
    EXPECT_TRUE(popup->checkButton->isSelected()) << "ticked at first";
    if (!c.ticked) popup->checkButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    popup->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return gone(popup) && dismissed > 0; }));
    foundation::RunLoop::main().runFor(0.3);
    EXPECT_EQ(dismissed, 1) << "the dismiss closure runs once";
    auto updates = control().requests(kSwitch);
    if (!c.sentStatus) {
      EXPECT_TRUE(updates.empty()) << c.flag << c.ticked;
      continue;
    }
    ASSERT_EQ(updates.size(), 1u) << c.sentStatus;
    EXPECT_EQ(param(updates[0].as_object(), "type"), "AUTO_FOLLOW_ORDER");
    EXPECT_EQ(param(updates[0].as_object(), "status"), c.sentStatus);
    EXPECT_TRUE(waitFor([] { return sent(kMine) > 0; })) << "then the user information is refreshed";
    EXPECT_TRUE(waitFor([&] { return OVCustomerManager::sharedManager().user()->autoFollowFlag() == c.ticked; }));
  }
}

}  // namespace masterscreens
