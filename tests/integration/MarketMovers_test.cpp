// The market movers against the simulated back end: the fluctuation poll on the manual clock,
// the page's requests per type and category, paging, and the bell's subscription round trip.
#include "RestFixture.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/ML/OVMarketsTrackingListModel.h"
#include "MARKETS/OTHER/OVMarketsTrackingManager.h"
#include "MARKETS/VC/OVMarketsTrackingController.h"
#include "MARKETS/VW/OVMarketsTrackingFluctuationListCell.h"
#include "MARKETS/VW/OVMarketsTrackingHeaderView.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using resttest::RestTest;
namespace json = boost::json;

constexpr const char* kTimeline = "/ai/statistics/marketFluctuationList";

class MarketMovers : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    manager().reloadForTesting();
    shows_ = foundation::NotificationCenter::defaultCenter().addObserver(
        kMarketFluctuationShowNotification, [this](const foundation::Notification&) { ++shown; });
    hides_ = foundation::NotificationCenter::defaultCenter().addObserver(
        kMarketFluctuationHideNotification, [this](const foundation::Notification&) {
          ++hidden;
          timelineRequestsAtHide.push_back(control().requests(kTimeline).size());
        });
  }
  void TearDown() override {
    manager().reloadForTesting();
    page.reset();
    window.reset();
    RestTest::TearDown();
  }
  static OVMarketsTrackingManager& manager() { return OVMarketsTrackingManager::sharedManager(); }
  static void newestIs(const char* id) {
    control().fault({{"path", kTimeline},
                     {"data", json::object{{"list", json::array{json::object{{"id", id}, {"symbol", "EURUSD"}}}},
                                           {"haveNext", true}}}});
  }
  static std::size_t timelineRequests() { return control().requests(kTimeline).size(); }
  // Lets what is in flight arrive.
  static void drain(double seconds = 0.3) { foundation::RunLoop::main().runUntil([] { return false; }, seconds); }

  void openPage() {
    window = std::make_shared<ui::Window>();
    page = std::make_shared<OVMarketsTrackingController>();
    window->setRootViewController(std::make_shared<ui::NavigationController>(page));
    window->makeKeyAndVisible();
    page->view()->layoutIfNeeded();
  }
  std::vector<OVMarketsTrackingListModel*> rows() const {
    std::vector<OVMarketsTrackingListModel*> out;
    for (const auto& m : page->dataSourceArray) out.push_back(dynamic_cast<OVMarketsTrackingListModel*>(m.get()));
    return out;
  }
  json::object lastListParams() { return lastRequest("/ai/statistics/list").at("params").as_object(); }

  int shown = 0, hidden = 0;
  std::vector<std::size_t> timelineRequestsAtHide;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<OVMarketsTrackingController> page;

 private:
  foundation::NotificationCenter::Token shows_, hides_;
};

TEST_F(MarketMovers, ThePollAnnouncesOnlyAnItemItHasNotAnnounced) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    const char* newest;
    int posts;
  } cases[] = {
      {"stored id is the newest", "41", "41", 0},
      {"nothing stored", std::nullopt, "41", 1},
      {"an older id stored", "40", "41", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& defaults = foundation::UserDefaults::standardUserDefaults();
    if (c.stored) defaults.setString(*c.stored, "kAITrackingKey");
    else defaults.removeObjectForKey("kAITrackingKey");
    manager().reloadForTesting();
    newestIs(c.newest);
    shown = 0;
    control().clearRequests();
    manager().requestMarketFluctuation();
    manager().requestMarketFluctuation();
    ASSERT_TRUE(waitFor([] { return timelineRequests() == 2; }));
    waitFor([&] { return shown >= c.posts && defaults.stringForKey("kAITrackingKey") == std::optional<std::string>(c.newest); });
    drain(0.5);
    EXPECT_EQ(shown, c.posts) << "the same newest item twice is announced once";
    EXPECT_EQ(defaults.stringForKey("kAITrackingKey"), std::optional<std::string>(c.newest));
    EXPECT_EQ(lastRequest(kTimeline).at("params"), (json::object{{"pageNo", "1"}, {"pageSize", "1"}}));
  }
  control().fault({{"path", kTimeline}, {"code", 500}});
  manager().setLastModel(nullptr);
  shown = 0;
  manager().requestMarketFluctuation();
  drain();
  EXPECT_EQ(shown, 0) << "a failed poll shows nothing";
}

TEST_F(MarketMovers, StartingTwicePollsOnceAtOnceThenEvery300Seconds) {
  testsupport::ScopedManualClock clock;
  newestIs("7");
  control().clearRequests();
  manager().startNotifying();
  manager().startNotifying();
  ASSERT_TRUE(waitFor([] { return timelineRequests() == 1; }));
  drain();
  EXPECT_EQ(timelineRequests(), 1u) << "the second start replaces the first timer";
  clock.advance(299);
  drain();
  EXPECT_EQ(timelineRequests(), 1u);
  clock.advance(1);
  ASSERT_TRUE(waitFor([] { return timelineRequests() == 2; }));
  clock.advance(300);
  ASSERT_TRUE(waitFor([] { return timelineRequests() == 3; }));
  drain();
  EXPECT_EQ(timelineRequests(), 3u);
}

TEST_F(MarketMovers, OpeningTheTimelineHidesTheDotsBeforeAskingEvenWhenItFails) {
  control().fault({{"path", kTimeline}, {"code", 500}});
  openPage();
  ASSERT_TRUE(waitFor([] { return timelineRequests() >= 1; }));
  drain();
  ASSERT_GE(hidden, 1);
  EXPECT_EQ(timelineRequestsAtHide.front(), 0u) << "the hide comes before the request";
  EXPECT_TRUE(page->dataSourceArray.empty());
}

TEST_F(MarketMovers, TheTimelinePagesByTwentyAndAPullStartsAgain) {
  openPage();
  ASSERT_TRUE(waitFor([&] { return page->dataSourceArray.size() == 20; }));
  page->pageNo = 2;
  page->p_requestTrackingList();
  ASSERT_TRUE(waitFor([&] { return page->dataSourceArray.size() == 40; }));
  EXPECT_EQ(lastRequest(kTimeline).at("params").at("pageNo"), "2");
  EXPECT_EQ(lastRequest(kTimeline).at("params").at("pageSize"), "20");
  const std::string newest = rows().front()->id;
  EXPECT_GT(std::stoll(newest), std::stoll(rows().back()->id)) << "newest first, pages appended";
  page->pageNo = 1;
  page->p_requestTrackingList();
  ASSERT_TRUE(waitFor([&] { return page->dataSourceArray.size() == 20; }));
  EXPECT_EQ(rows().front()->id, newest);
}

TEST_F(MarketMovers, RankingsSendTheChosenCategoryOnlyForRiseAndFall) {
  openPage();
  ASSERT_TRUE(waitFor([&] { return !page->categories.empty() && !page->dataSourceArray.empty(); }));
  EXPECT_EQ(page->category, "FOREX") << "the first category is chosen";
  struct Step {
    const char* name;
    std::function<void(OVMarketsTrackingHeaderView&)> act;
    const char* type;
    std::optional<std::string> category;
  } steps[] = {
      {"rise", [](auto& h) { h.p_selectTab(1); }, "RISE_TOP", "FOREX"},
      {"a chip", [](auto& h) { h.p_selectChip(1); }, "RISE_TOP", "METALS"},
      {"volume", [](auto& h) { h.p_selectTab(3); }, "VOLUME_TOP", std::nullopt},
      {"streaks", [](auto& h) { h.p_selectTab(4); }, "CONTINUE_RISE_FALL", std::nullopt},
      {"fall keeps the chip", [](auto& h) { h.p_selectTab(2); }, "FALL_TOP", "METALS"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    control().clearRequests();
    s.act(*page->headerView);
    ASSERT_TRUE(waitFor([] { return !control().requests("/ai/statistics/list").empty(); }));
    const auto params = lastListParams();
    EXPECT_EQ(params.at("type"), s.type);
    if (s.category) EXPECT_EQ(params.at("category"), boost::json::value(*s.category));
    else EXPECT_FALSE(params.contains("category"));
  }
  // Which metals fell depends on the hour of the simulated day (at some hours both rise, and the
  // list is empty): every row shown is a metal that fell.
  const auto fallingMetalsOnly = [&] {
    for (const auto* r : rows())
      if ((r->symbol != "XAUUSD" && r->symbol != "XAGUSD") || r->direction != "DOWN") return false;
    return true;
  };
  EXPECT_TRUE(waitFor(fallingMetalsOnly)) << "the fallers of the chosen metals";
}

TEST_F(MarketMovers, WithoutCategoriesRiseIsAskedForWithoutOne) {
  control().fault({{"path", "/ai/statistics/categoryList"}, {"data", json::array{}}});
  openPage();
  ASSERT_TRUE(waitFor([] { return timelineRequests() >= 1; }));
  page->headerView->p_selectTab(1);
  ASSERT_TRUE(waitFor([] { return !control().requests("/ai/statistics/list").empty(); }));
  EXPECT_FALSE(lastListParams().contains("category"));
}

TEST_F(MarketMovers, ARungBellIsKeptByTheBackEndAndEveryRowOfTheSymbolFollows) {
  logIn();
  openPage();
  ASSERT_TRUE(waitFor([&] { return page->dataSourceArray.size() == 20; }));
  auto table = page->tableView();
  table->layoutIfNeeded();
  auto cell = std::dynamic_pointer_cast<OVMarketsTrackingFluctuationListCell>(
      table->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
  ASSERT_NE(cell, nullptr);
  const std::string symbol = cell->model()->symbol;
  ASSERT_FALSE(cell->subscribeButton->isSelected());
  cell->subscribeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_FALSE(cell->subscribeButton->isSelected()) << "the bell waits for the answer";
  ASSERT_TRUE(waitFor([&] { return cell->subscribeButton->isSelected(); }));
  const auto put = lastRequest("/common/switch/updateSymbolSwitch").at("params").as_object();
  EXPECT_EQ(put.at("symbolCode"), boost::json::value(symbol));
  EXPECT_EQ(put.at("status"), "ENABLE");
  EXPECT_EQ(put.at("type"), "MARKET_FLUCTUATION");

  const auto* shownBefore = page->dataSourceArray.front().get();
  page->pageNo = 1;
  page->p_requestTrackingList();
  ASSERT_TRUE(waitFor([&] { return page->dataSourceArray.front().get() != shownBefore; }));
  EXPECT_TRUE(rows().front()->subscribeStatus) << "the next load brings the kept state";
  for (const auto* r : rows()) EXPECT_EQ(r->subscribeStatus, r->symbol == symbol) << r->symbol;
}

TEST_F(MarketMovers, ARefusedSubscriptionLeavesTheBell) {
  logIn();
  openPage();
  ASSERT_TRUE(waitFor([&] { return page->dataSourceArray.size() == 20; }));
  control().fault({{"path", "/common/switch/updateSymbolSwitch"}, {"code", 500}});
  auto table = page->tableView();
  table->layoutIfNeeded();
  auto cell = std::dynamic_pointer_cast<OVMarketsTrackingFluctuationListCell>(
      table->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
  ASSERT_NE(cell, nullptr);
  const bool before = cell->subscribeButton->isSelected();
  control().clearRequests();
  cell->subscribeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([] { return !control().requests("/common/switch/updateSymbolSwitch").empty(); }));
  drain(1);
  EXPECT_EQ(cell->subscribeButton->isSelected(), before);
  EXPECT_EQ(cell->model()->subscribeStatus, before);
}

}  // namespace
