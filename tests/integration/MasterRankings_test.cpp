// The master rankings against the simulated back end: the ranking page's split between podium and
// rows, its late answers and bottom button; the daily profit ranking's days, day choice and
// failures; the Community page's ranking header and its failure.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "FOLLOW/ML/OVMasterRankModel.h"
#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VC/OVMasterTranscationDataController.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "FOLLOW/VW/OVIdealsRankHeaderView.h"
#include "FOLLOW/VW/OVMasterRankHeaderDateView.h"
#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "IDEALS/VC/OVIdealsFollowPagerViewController.h"
#include "LEADERBOARD/VC/OVMasterProfitRankController.h"
#include "LEADERBOARD/VC/OVMasterRankListController.h"
#include "LEADERBOARD/VW/OVApplicationsProfitRankCurrentView.h"
#include "LEADERBOARD/VW/OVApplicationsProfitRankDateView.h"
#include "LEADERBOARD/VW/OVApplicationsProfitRankHeaderView.h"
#include "LEADERBOARD/VW/OVMasterRankTableViewCell.h"
#include "LEADERBOARD/VW/OVMasterRankTopHeaderView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Views/RefreshControls.h"
#include "support/RouteRecorder.h"

namespace masterrankings {

namespace json = boost::json;
using resttest::ScreenFlowTest;

constexpr const char* kRanking = "/follow/master/masterRankingList";
constexpr const char* kDays = "/follow/master/profitRankingDate";
constexpr const char* kProfit = "/follow/master/profitRankingList";

// A ranking answer of `count` masters.
json::value ranking(int count) {
  json::array list;
  for (int i = 0; i < count; ++i)
    list.push_back(json::object{{"userId", std::to_string(500 + i)}, {"nickname", "M" + std::to_string(i + 1)},
                                {"profitPercent", "1.50"}, {"masterDays", "3"}, {"rank_number", "99"}});
  return json::object{{"startTime", 1709510400000}, {"endTime", 1710028800000}, {"rankingList", list}};
}

class MasterRankings : public ScreenFlowTest {
 protected:
  static size_t sent(const char* path) { return control().requests(path).size(); }
  static void answered(const char* path, size_t count) {
    waitFor([&] { return sent(path) >= count; });
    foundation::RunLoop::main().runFor(0.2);
  }
  static json::object params(const char* path) { return lastRequest(path).at("params").as_object(); }
  static std::shared_ptr<PageLoadView> pageState(const ui::ViewPtr& host) { return ov_existingPageLoadView(*host); }
  static void answerWith(const char* path, const json::value& data) { control().fault({{"path", path}, {"data", data}}); }

  std::shared_ptr<OVMasterRankListController> rankingPage() {
    auto page = std::make_shared<OVMasterRankListController>();
    page->weakSuperVC = first;
    push(page);
    EXPECT_TRUE(waitFor([&] { return page->tableView()->tableHeaderView() != nullptr; })) << "the ranking answered";
    window->layoutIfNeeded();
    return page;
  }
  static std::vector<std::string> ranks(OVMasterRankListController& page) {
    std::vector<std::string> shown;
    auto table = page.tableView();
    for (int64_t row = 0; row < table->numberOfRowsInSection(0); ++row) {
      auto cell = std::dynamic_pointer_cast<OVMasterRankTableViewCell>(
          page.cellForRowAtIndexPath(*table, ui::IndexPath::forRow(row, 0)));
      shown.push_back(cell ? cell->rankL->text() : "?");
    }
    return shown;
  }
};

TEST_F(MasterRankings, FewerThanThreeGetThePeriodBarThreeOrMoreThePodium) {
  struct Case {
    int count;
    bool podium;
    std::vector<std::string> rows;
    bool empty;
  };
  const Case cases[] = {{0, false, {}, true}, {2, false, {"1", "2"}, false}, {3, true, {}, false}, {4, true, {"4"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    answerWith(kRanking, ranking(c.count));
    control().clearRequests();
    auto page = rankingPage();
    EXPECT_EQ(lastRequest(kRanking).at("params").at("rankingRequest"), "WEEK");
    auto table = page->tableView();
    EXPECT_EQ(table->tableHeaderView() == page->header, c.podium);
    EXPECT_EQ(table->tableHeaderView() == page->dateHeader, !c.podium);
    EXPECT_EQ(ranks(*page), c.rows) << "places count from 1 whatever the server numbered";
    EXPECT_EQ(pageState(table) != nullptr, c.empty);
    navigation->popToRootViewController(false);
    foundation::RunLoop::main().runPending();
  }
}

TEST_F(MasterRankings, TheFourthMasterOpensWithThePeriodAndALateWeekIsDropped) {
  answerWith(kRanking, ranking(4));
  auto page = rankingPage();
  page->didSelectRowAtIndexPath(*page->tableView(), ui::IndexPath::forRow(0, 0));
  auto profile = waitForTop<OVMasterInfoController>();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->geniusId, "503");
  EXPECT_EQ(profile->masterType, std::optional<std::string>("WEEK"));
  navigation->popViewController(false);

  // A week answer that arrives after the month was chosen changes nothing.
  control().fault({{"path", kRanking}, {"hold", true}, {"data", ranking(2)}});
  page->topHeader->p_choose(false);
  page->topHeader->p_choose(true);
  answered(kRanking, 3);
  ASSERT_TRUE(waitFor([] { return control().releaseOne(kRanking, 0) > 0; }));  // the week
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(ranks(*page), std::vector<std::string>{"4"}) << "the week answer came after the month tap";
  ASSERT_TRUE(waitFor([] { return control().release(kRanking) > 0; }));
  ASSERT_TRUE(waitFor([&] { return ranks(*page).size() == 2; }));
  EXPECT_EQ(page->tableView()->tableHeaderView(), page->dateHeader);
  page->didSelectRowAtIndexPath(*page->tableView(), ui::IndexPath::forRow(1, 0));
  profile = waitForTop<OVMasterInfoController>();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->masterType, std::optional<std::string>("MONTH"));
}

TEST_F(MasterRankings, TheBottomButtonAsksSignedOutUsersToLogIn) {
  testsupport::RouteRecorder routes({"vuvuz://orv/app/login"});
  auto page = rankingPage();
  page->p_onExamine();
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/login"});
}

TEST_F(MasterRankings, TheBottomButtonLeadsALiveAccountToItsProgress) {
  logIn();
  ASSERT_TRUE(waitFor([] { return OVTradeAccountManager::shardManager().currentAccount() != nullptr; }));
  auto page = rankingPage();
  page->p_onExamine();
  EXPECT_NE(waitForTop<OVMasterTranscationDataController>(), nullptr) << "the demo user trades on a live account";
}

TEST_F(MasterRankings, TheFirstDayIsChosenAndAnotherDayBringsItsFirstPage) {
  logIn();
  auto page = push(std::make_shared<OVMasterProfitRankController>());
  answered(kProfit, 1);
  EXPECT_EQ(params(kProfit).at("daysAgo"), "0") << "the first day's value: today, still running";
  EXPECT_EQ(params(kProfit).at("pageNum"), "1");
  ASSERT_EQ(page->dateView->datas.size(), 7u);
  EXPECT_EQ(page->header->timeButton->titleForState(ui::ControlStateNormal), page->dateView->datas[0]->time)
      << "the newest day first";
  EXPECT_EQ(page->dataSourceArray.size(), 14u);
  EXPECT_EQ(ui::LoadMoreFooter::of(*page->tableView())->state(), ui::RefreshState::NoMoreData)
      << "the answer is no page";
  EXPECT_EQ(page->currentView->rankView->titleLabel()->text(), "5");
  EXPECT_DOUBLE_EQ(page->dateView->frame().height(), 5 * 33 + 16) << "the sixth and seventh days are out of reach";

  page->header->p_action();
  EXPECT_FALSE(page->dateView->isHidden());
  EXPECT_FALSE(page->cover->isHidden());
  page->p_chooseDay(page->dateView->datas[2]);
  EXPECT_TRUE(page->dateView->isHidden());
  EXPECT_TRUE(page->cover->isHidden());
  EXPECT_FALSE(page->header->arrowButton->isSelected());
  answered(kProfit, 2);
  EXPECT_EQ(params(kProfit).at("daysAgo"), "2");
  EXPECT_EQ(params(kProfit).at("pageNum"), "1");
  EXPECT_EQ(page->dataSourceArray.size(), 20u) << "page 1 of the new day in place of the old rows";
  EXPECT_EQ(page->header->timeButton->titleForState(ui::ControlStateNormal), page->dateView->datas[2]->time);
}

TEST_F(MasterRankings, NoDaysMeansTheNetworkErrorAndNoRanking) {
  logIn();
  answerWith(kDays, json::array{});
  auto page = push(std::make_shared<OVMasterProfitRankController>());
  answered(kDays, 1);
  EXPECT_NE(pageState(page->view()), nullptr);
  EXPECT_EQ(sent(kProfit), 0u);
}

TEST_F(MasterRankings, A402OpensTheLogInAndKeepsTheRows) {
  logIn();
  testsupport::RouteRecorder routes({"vuvuz://orv/app/login"});
  auto page = push(std::make_shared<OVMasterProfitRankController>());
  answered(kProfit, 1);
  const auto rows = page->dataSourceArray.size();
  ASSERT_GT(rows, 0u);
  control().fault({{"path", kProfit}, {"code", 402}});
  page->pageNo = 1;
  page->p_requestProfit();
  answered(kProfit, 2);
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/login"});
  EXPECT_EQ(page->dataSourceArray.size(), rows) << "the rows stay";
}

TEST_F(MasterRankings, AFailedNewDayEmptiesTheRows) {
  logIn();
  auto page = push(std::make_shared<OVMasterProfitRankController>());
  answered(kProfit, 1);
  ASSERT_FALSE(page->dataSourceArray.empty());
  control().fault({{"path", kProfit}, {"code", 500}});
  page->p_chooseDay(page->dateView->datas[1]);
  EXPECT_TRUE(waitFor([&] { return page->dataSourceArray.empty(); })) << "no old day's rows under the new day's name";
  EXPECT_NE(pageState(page->tableView()), nullptr);
}

TEST_F(MasterRankings, CommunityRankingFailureCoversThePageAndRetryLoadsAgain) {
  control().fault({{"path", kRanking}, {"code", 500}});
  auto page = push(std::make_shared<OVIdealsFollowPagerViewController>());
  answered(kRanking, 1);
  auto state = pageState(page->view());
  ASSERT_NE(state, nullptr) << "the whole page, feed included";
  control().clearFaults();
  control().fault({{"path", kRanking}, {"hold", true}});
  state->config()->buttonActionBlock();
  answered(kRanking, 2);
  EXPECT_NE(pageState(page->view()), nullptr) << "the loading state while the retry waits";
  ASSERT_TRUE(waitFor([] { return control().release(kRanking) > 0; }));
  ASSERT_TRUE(waitFor([&] { return page->rankHeader->model != nullptr; }));
  EXPECT_EQ(page->rankHeader->goldInfoView->nickNameL->text(), "Aiko Tanaka");

  // Monthly once: one request; the same period again: none.
  page->rankHeader->setIsMonth(true);
  page->rankHeader->setIsMonth(true);
  answered(kRanking, 3);
  EXPECT_EQ(sent(kRanking), 3u);
  EXPECT_EQ(params(kRanking).at("rankingRequest"), "MONTH");
}

}  // namespace masterrankings
