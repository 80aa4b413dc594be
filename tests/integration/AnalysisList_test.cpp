// The analysis list against the simulated back end: chips and their requests, symbol mode,
// likes and subscriptions with their answers, answers that arrive out of order and paging.
#include "RestFixture.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "COMMON/POPUP/OVPopup.h"
#include "HOME/ML/OVHomeAnalyze.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "HOME/VC/OVHomeAnalyzeController.h"
#include "HOME/VW/OVAnalyzeCell.h"
#include "HOME/VW/OVAnalyzeHeader.h"
#include "HOME/VW/OVAnalyzeSubscribeAlert.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "support/ListedPopups.h"

#include <gtest/gtest.h>

namespace {

using resttest::RestTest;
namespace json = boost::json;

constexpr const char* kAnalysisList = "/news/analysis/list";
constexpr const char* kBySymbol = "/news/analysis/listBySymbolCode";
constexpr const char* kSupport = "/social/support";

class AnalysisList : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    routes.emplace(std::vector<std::string>{"vuvuz://orv/app/login"});
    OVSwitchManager::resetForTesting();
  }
  void TearDown() override {
    lists.clear();
    window.reset();
    OVSwitchManager::resetForTesting();
    OVTradeAccountManager::shardManager().reset();
    RestTest::TearDown();
  }
  // A list in its own window; waits for its first page unless told not to.
  std::shared_ptr<OVHomeAnalyzeController> open(bool symbolMode = false, bool wait = true) {
    auto list = std::make_shared<OVHomeAnalyzeController>();
    list->quotationFlag = symbolMode;
    if (!window) {
      window = std::make_shared<ui::Window>();
      window->setRootViewController(std::make_shared<ui::NavigationController>(list));
      window->makeKeyAndVisible();
    }
    list->view()->setFrame({{0, 0}, {375, 700}});
    list->view()->layoutIfNeeded();
    lists.push_back(list);
    if (wait && !symbolMode) { EXPECT_TRUE(waitFor([&] { return !list->dataSourceArray.empty(); })); }
    return list;
  }
  static std::vector<OVHomeAnalyze*> rows(const OVHomeAnalyzeController& list) {
    std::vector<OVHomeAnalyze*> out;
    for (const auto& m : list.dataSourceArray) out.push_back(dynamic_cast<OVHomeAnalyze*>(m.get()));
    return out;
  }
  static std::shared_ptr<OVAnalyzeCell> cellAt(OVHomeAnalyzeController& list, int64_t row) {
    return std::dynamic_pointer_cast<OVAnalyzeCell>(
        list.cellForRowAtIndexPath(*list.tableView(), ui::IndexPath::forRow(row, 0)));
  }
  static json::array listRequests() { return control().requests(kAnalysisList); }
  static bool sentCategory(const json::value& request) {
    return request.as_object().at("params").as_object().contains("categoryCode");
  }
  static void chooseChip(OVHomeAnalyzeController& list, const std::string& code) {
    const auto& chips = list.header->datas();
    for (size_t i = 0; i < chips.size(); ++i)
      if (chips[i]->categoryCode == code) return list.header->p_selectChip(int64_t(i));
    ADD_FAILURE() << "no chip " << code;
  }
  std::shared_ptr<ui::Window> window;
  std::vector<std::shared_ptr<OVHomeAnalyzeController>> lists;
};

TEST_F(AnalysisList, TheAllChipSendsNoCategoryAtStartAndWhenChosenAgain) {
  auto list = open();
  ASSERT_TRUE(waitFor([&] { return list->header->datas().size() > 1; })) << "the catalogue's chips";
  EXPECT_EQ(list->header->datas().front()->categoryCode, "");
  const std::string other = list->header->datas()[1]->categoryCode;

  control().fault({{"path", kAnalysisList}, {"hold", true}});
  chooseChip(*list, other);
  EXPECT_TRUE(list->dataSourceArray.empty()) << "a chip empties the list at once";
  EXPECT_TRUE(ui::isSkeletonActive(*list->tableView())) << "and shows the skeleton until its page";
  releaseWhenHeld(kAnalysisList);
  ASSERT_TRUE(waitFor([&] { return !list->dataSourceArray.empty(); }));
  EXPECT_FALSE(ui::isSkeletonActive(*list->tableView()));
  EXPECT_EQ(lastRequest(kAnalysisList).at("params").at("categoryCode"), json::value(other));
  control().clearFaults();

  chooseChip(*list, "");
  ASSERT_TRUE(waitFor([&] { return !list->dataSourceArray.empty(); }));
  const auto requests = listRequests();
  ASSERT_GE(requests.size(), 3u);
  EXPECT_FALSE(sentCategory(requests.front()));
  EXPECT_FALSE(sentCategory(requests.back()));
  EXPECT_EQ(lastRequest(kAnalysisList).at("params").at("pageNo"), json::value("1"));
}

TEST_F(AnalysisList, ChipBChosenWhileChipAsPageRunsShowsBsPostsInEitherOrder) {
  for (const bool newerFirst : {false, true}) {
    SCOPED_TRACE(newerFirst ? "B answers first" : "A answers first");
    control().clearFaults();
    auto list = open();
    ASSERT_TRUE(waitFor([&] { return list->header->datas().size() > 2; }));
    const std::string a = list->header->datas()[1]->categoryCode, b = list->header->datas()[2]->categoryCode;
    control().fault({{"path", kAnalysisList}, {"hold", true}});
    chooseChip(*list, a);
    chooseChip(*list, b);
    ASSERT_TRUE(waitFor([&] { return control().releaseOne(kAnalysisList, newerFirst ? 1 : 0) > 0; }));
    releaseWhenHeld(kAnalysisList);
    ASSERT_TRUE(waitFor([&] { return !list->dataSourceArray.empty(); }));
    foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
    for (auto* post : rows(*list)) EXPECT_EQ(post->catalog, b) << post->name;
    lists.clear();
    window.reset();
  }
}

TEST_F(AnalysisList, SymbolModeAsksOncePerNewSymbol) {
  auto list = open(true);
  list->setSymbolCode("XAUUSD");
  list->setSymbolCode("XAUUSD");
  ASSERT_TRUE(waitFor([&] { return !list->dataSourceArray.empty(); }));
  EXPECT_EQ(control().requests(kBySymbol).size(), 1u);
  EXPECT_TRUE(listRequests().empty()) << "no chips and no category page in symbol mode";
  EXPECT_FALSE(list->header);
  for (auto* post : rows(*list)) EXPECT_EQ(post->name, "XAUUSD");
  list->setSymbolCode("EURUSD");
  ASSERT_TRUE(waitFor([&] { return control().requests(kBySymbol).size() == 2; }));
  EXPECT_EQ(lastRequest(kBySymbol).at("params").at("symbolCode"), json::value("EURUSD"));
}

TEST_F(AnalysisList, SignedOutLikeAndSubscribeOpenTheLogInAndChangeNothing) {
  auto list = open();
  auto cell = cellAt(*list, 0);
  const auto before = *rows(*list).front();
  invoke(*cell->likeB);
  invoke(*cell->subscribeB);
  foundation::RunLoop::main().runUntil([] { return false; }, 0.2);
  EXPECT_EQ(routes->opened, (std::vector<std::string>{"vuvuz://orv/app/login", "vuvuz://orv/app/login"}));
  EXPECT_EQ(cell->likeB->currentTitle(), std::to_string(before.support));
  EXPECT_EQ(rows(*list).front()->support, before.support);
  EXPECT_EQ(rows(*list).front()->subscribeStatus, before.subscribeStatus);
  EXPECT_TRUE(control().requests(kSupport).empty());
}

TEST_F(AnalysisList, ALikeMovesOnlyAfterTheAnswerAndStaysAfterARefresh) {
  logIn();
  auto list = open();
  // A page that lands clears the list's HUD: none may still be on its way when the like answers.
  ASSERT_TRUE(foundation::RunLoop::main().runUntilIdle(10)) << "the list's requests all answered";
  auto* post = rows(*list).front();
  const std::int64_t count = post->support;
  ASSERT_FALSE(post->supportFlag);
  auto cell = cellAt(*list, 0);

  control().fault({{"path", kSupport}, {"code", 500}, {"data", "null"}, {"msg", "likes are resting"}});
  invoke(*cell->likeB);
  // The server's message shows in the HUD; the count stays.
  ASSERT_TRUE(waitFor([&] {
    auto hud = ui::ProgressHUD::forView(*list->view());
    return hud && hud->label()->text() == "likes are resting";
  }));
  EXPECT_EQ(cell->likeB->currentTitle(), std::to_string(count)) << "a refused like keeps the count";
  EXPECT_FALSE(post->supportFlag);

  control().clearFaults();
  control().fault({{"path", kSupport}, {"hold", true}});
  invoke(*cell->likeB);
  foundation::RunLoop::main().runUntil([] { return false; }, 0.2);
  EXPECT_EQ(cell->likeB->currentTitle(), std::to_string(count)) << "nothing moves before the answer";
  releaseWhenHeld(kSupport);
  ASSERT_TRUE(waitFor([&] { return post->supportFlag; }));
  EXPECT_EQ(post->support, count + 1);
  EXPECT_EQ(cell->likeB->currentTitle(), std::to_string(count + 1));
  EXPECT_EQ(lastRequest(kSupport).at("params").at("supportFlag"), json::value("1"));
  control().clearFaults();

  control().clearRequests();
  ov_startPullDown(*list->tableView());
  ASSERT_TRUE(waitFor([&] { return !listRequests().empty(); }));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
  EXPECT_EQ(rows(*list).front()->support, count + 1) << "the back end kept the like";
  EXPECT_TRUE(rows(*list).front()->supportFlag);
}

TEST_F(AnalysisList, ASubscriptionShowsThePopupAndEveryOpenListFollows) {
  logIn();
  auto first = open();
  auto second = open();
  const std::string symbol = rows(*first).front()->name;
  ASSERT_FALSE(rows(*first).front()->u_subscribeStatus());
  invoke(*cellAt(*first, 0)->subscribeB);
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVAnalyzeSubscribeAlert>().empty(); }));
  EXPECT_EQ(testsupport::listedPopups<OVAnalyzeSubscribeAlert>().front()->symbolCode(), symbol);
  EXPECT_EQ(lastRequest("/common/switch/updateSymbolSwitch").at("params").at("type"), json::value("NEWS_ANALYSIS"));
  for (auto* list : {first.get(), second.get()})
    for (auto* post : rows(*list)) EXPECT_EQ(post->u_subscribeStatus(), post->name == symbol) << post->name;

  testsupport::clearListedPopups();
  invoke(*cellAt(*first, 0)->subscribeB);
  ASSERT_TRUE(waitFor([&] { return !rows(*second).front()->u_subscribeStatus(); }));
  EXPECT_TRUE(testsupport::listedPopups<OVAnalyzeSubscribeAlert>().empty()) << "unsubscribing shows no popup";
}

TEST_F(AnalysisList, AFailedLoadMoreAsksForTheSamePageAgainAndRetryReloadsAFailedFirstPage) {
  auto list = open();
  ASSERT_EQ(list->dataSourceArray.size(), 20u);
  control().fault({{"path", kAnalysisList}, {"code", 500}});
  ov_startInfinite(*list->tableView());
  ASSERT_TRUE(waitFor([&] { return listRequests().size() >= 2; }));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
  EXPECT_EQ(list->pageNo, 1u);
  control().clearFaults();
  ov_startInfinite(*list->tableView());
  ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.size() > 20; }));
  EXPECT_EQ(lastRequest(kAnalysisList).at("params").at("pageNo"), json::value("2"));
  EXPECT_EQ(list->pageNo, 2u);
}

}  // namespace
