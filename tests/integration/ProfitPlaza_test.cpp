// The profit plaza against the simulated back end: the fading top bar, the cards' texts, the
// header's insets on a narrow screen, paging, the ticker's cached first page and opening a symbol.
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "RestFixture.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "HOME/ML/OVHomeCache.h"
#include "HOME/ML/OVHomeProfitPost.h"
#include "HOME/VC/OVHomeTranscationController.h"
#include "HOME/VW/OVTranscationCell.h"
#include "HOME/VW/OVTranscationHeader.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "support/RenderPath.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

using resttest::RestTest;
namespace json = boost::json;

constexpr const char* kPosts = "/front/common/profitPost";

class ProfitPlaza : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});  // the shipped texts
  }
  void TearDown() override {
    window.reset();
    OVHomeCache::clear();
    RestTest::TearDown();
  }
  std::shared_ptr<OVHomeTranscationController> open(bool wait = true) {
    plaza = std::make_shared<OVHomeTranscationController>();
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window = std::make_shared<ui::Window>();
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->pushViewController(plaza, false);
    plaza->view()->layoutIfNeeded();
    if (wait) { EXPECT_TRUE(waitFor([&] { return !plaza->dataSourceArray.empty(); })); }
    return plaza;
  }
  static std::shared_ptr<OVHomeProfitPost> post(std::string profit, std::string closeTime) {
    auto p = std::make_shared<OVHomeProfitPost>();
    p->symbol = "EURUSD";
    p->openDirection = "BUY";
    p->profit = std::move(profit);
    p->closeTime = std::move(closeTime);
    return p;
  }
  static std::string millisAgo(std::chrono::seconds ago) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return std::to_string((now - ago).count());
  }
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<OVHomeTranscationController> plaza;
};

TEST_F(ProfitPlaza, TheTopBarFadesInAndTurnsDarkHalfWay) {
  auto list = open();
  const struct {
    double offset, alpha;
    bool dark;
  } cases[] = {{45, 0.5, true}, {30, 1.0 / 3, false}, {200, 1, true}, {-40, 0, false}};
  for (const auto& c : cases) {
    list->tableView()->setContentOffset({0, c.offset});
    list->scrollViewDidScroll(*list->tableView());
    EXPECT_NEAR(list->navigationView->alpha(), c.alpha, 0.01) << c.offset;
    EXPECT_EQ(list->titleLabel->textColor(), c.dark ? ui::Color::black() : ui::Color::whiteColor()) << c.offset;
  }
}

TEST_F(ProfitPlaza, ACardShowsItsProfitAndCloseTime) {
  const auto rise = OVApplicationThemeManager::sharedManager().increasePriceTextColor;
  const std::string oneMinute = OVLocalizedPlural("Transcation_Message_Minute", 1);
  const struct {
    const char* profit;
    std::chrono::seconds ago;
    std::string amount;
    std::string time;  // empty: a full date and time
  } cases[] = {{"", std::chrono::seconds(30), "--", oneMinute},
               {"-3.5", std::chrono::hours(24 * 8), "-$3.50", ""},
               {"12.5", std::chrono::hours(2), "+$12.50", ""}};
  auto cell = ui::ReusableView::create<OVTranscationCell>(ui::TableViewCellStyle::Default, OVTranscationCell::cellID());
  for (const auto& c : cases) {
    cell->setModel(post(c.profit, millisAgo(c.ago)));
    EXPECT_EQ(cell->profitAmountLabel->text(), c.amount) << c.profit;
    EXPECT_EQ(cell->profitAmountLabel->textColor(), rise) << c.profit;
    if (!c.time.empty()) { EXPECT_EQ(cell->timeLabel->text(), c.time); }
  }
  // Eight days back: the day and the time, no longer "ago".
  cell->setModel(post("1", millisAgo(std::chrono::hours(24 * 8))));
  const std::string when = cell->timeLabel->text();
  EXPECT_NE(when.find('/'), std::string::npos) << when;
  EXPECT_NE(when.find(':'), std::string::npos) << when;
  EXPECT_EQ(when.find("ago"), std::string::npos) << when;
}

TEST_F(ProfitPlaza, TheHeaderInsetsShrinkOnANarrowScreen) {
  for (const auto& [width, image, text] : {std::tuple{320.0, 28.16, 38.4}, std::tuple{414.0, 33.0, 45.0}}) {
    ui::ScopedMainScreen screen({.portraitSize = {width, 640}, .scale = 2, .portraitSafeArea = {20, 0, 0, 0}});
    auto header = OVTranscationHeader::init();
    header->layoutIfNeeded();
    EXPECT_NEAR(width - header->imageView->frame().maxX(), image, 0.01) << width;
    EXPECT_NEAR(header->titleLabel->frame().origin.x, text, 0.01) << width;
    EXPECT_DOUBLE_EQ(header->frame().size.height, 20 + OVTranscationHeader::kHeightBelowStatusBar);
  }
}

TEST_F(ProfitPlaza, PagesOfTwentyAndTheTickerKeepsOnlyANonEmptyFirstPage) {
  // No record: nothing is written.
  auto list = open();
  EXPECT_EQ(list->dataSourceArray.size(), 20u);
  EXPECT_FALSE(OVHomeCache::getCache());

  // With a record, page 1 replaces its profits and page 2 leaves them.
  auto old = post("1", "0");
  OVHomeCache(std::nullopt, std::nullopt, {{old}}, std::nullopt, std::nullopt).cache();
  open();
  auto record = OVHomeCache::getCache();
  ASSERT_TRUE(record && record->profits);
  EXPECT_EQ(record->profits->size(), 20u);
  ov_startInfinite(*plaza->tableView());
  ASSERT_TRUE(waitFor([&] { return plaza->dataSourceArray.size() == 40; }));
  EXPECT_EQ(lastRequest(kPosts).at("params"), (json::object{{"pageNo", "2"}, {"pageSize", "20"}}));
  EXPECT_EQ(plaza->pageNo, 2u);
  EXPECT_EQ(OVHomeCache::getCache()->profits->size(), 20u);

  // An empty first page does not clear it.
  control().fault({{"path", kPosts}, {"data", R"({"list":[],"haveNext":false,"pageNo":1,"pageSize":20})"}});
  plaza->pageNo = 1;
  plaza->p_requestData();
  ASSERT_TRUE(waitFor([&] { return plaza->dataSourceArray.empty(); }));
  EXPECT_EQ(OVHomeCache::getCache()->profits->size(), 20u);
}

TEST_F(ProfitPlaza, AFailedLoadMoreAsksForTheSamePageAgain) {
  auto list = open();
  control().fault({{"path", kPosts}, {"code", 500}});
  ov_startInfinite(*list->tableView());
  ASSERT_TRUE(waitFor([&] { return control().requests(kPosts).size() >= 2; }));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
  EXPECT_EQ(list->pageNo, 1u);
  EXPECT_EQ(list->dataSourceArray.size(), 20u);
  control().clearFaults();
  ov_startInfinite(*list->tableView());
  ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.size() > 20; }));
  EXPECT_EQ(lastRequest(kPosts).at("params").at("pageNo"), json::value("2"));
}

TEST_F(ProfitPlaza, ACardOrItsRowOpensTheSymbolPage) {
  auto list = open();
  auto first = std::dynamic_pointer_cast<OVHomeProfitPost>(list->dataSourceArray[0]);
  ASSERT_TRUE(first);
  auto cell = std::dynamic_pointer_cast<OVTranscationCell>(
      list->cellForRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(0, 0)));
  ASSERT_TRUE(cell);
  cell->p_onFollow();
  ASSERT_EQ(nav->viewControllers().size(), 3u);
  auto detail = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(nav->viewControllers().back());
  ASSERT_TRUE(detail);
  ASSERT_TRUE(detail->symbolModel());
  EXPECT_EQ(detail->symbolModel()->symbolCode, first->symbol);
  nav->popViewController(false);
  list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(1, 0));
  EXPECT_EQ(nav->viewControllers().size(), 3u);
}

// A paged screen with the plaza as its one embedded list, as a host of the embedded mode would be.
class PlazaTabs : public OVApplicationCommonPagerListRefreshViewController {
 public:
  void handlePagerDatas() override {
    titleArray = {"Profit plaza"};
    chidleArray = {embedded};
  }
  std::shared_ptr<OVHomeTranscationController> embedded = [] {
    auto plaza = std::make_shared<OVHomeTranscationController>();
    plaza->isHome = true;
    return plaza;
  }();
};

TEST_F(ProfitPlaza, EmbeddedItAnswersTheListProtocolAndLeavesItsHostAlone) {
  auto tabs = std::make_shared<PlazaTabs>();
  nav = std::make_shared<ui::NavigationController>(tabs);
  window = std::make_shared<ui::Window>();
  window->setRootViewController(nav);
  window->makeKeyAndVisible();
  window->layoutIfNeeded();
  foundation::RunLoop::main().runUntil([] { return false; }, 0.2);
  auto& plaza = *tabs->embedded;
  ASSERT_TRUE(plaza.isViewLoaded());
  EXPECT_EQ(plaza.listView(), plaza.view());
  EXPECT_EQ(plaza.listScrollView(), plaza.tableView());
  EXPECT_FALSE(plaza.header);
  EXPECT_FALSE(plaza.navigationView);
  EXPECT_FALSE(refreshHeadView(*plaza.tableView())) << "no pull-to-refresh of its own";
  EXPECT_TRUE(control().requests(kPosts).empty()) << "no first request";
  EXPECT_FALSE(nav->isNavigationBarHidden());
  EXPECT_DOUBLE_EQ(ui::skeletonRowShape(*plaza.tableView())->top, 0);

  // Every scroll goes to the registered callback, none to a top bar.
  int scrolls = 0;
  plaza.listViewDidScrollCallback([&](ui::ScrollView&) { ++scrolls; });
  plaza.tableView()->setContentOffset({0, 30});
  EXPECT_EQ(scrolls, 1);

  // The host loads it; reloadData and scrollToTop act on the table.
  plaza.p_requestData();
  ASSERT_TRUE(waitFor([&] { return !plaza.dataSourceArray.empty(); }));
  plaza.reloadData();
  EXPECT_EQ(plaza.tableView()->numberOfRowsInSection(0), int64_t(plaza.dataSourceArray.size()));
  plaza.tableView()->setContentOffset({0, 600});
  plaza.scrollToTop();
  foundation::RunLoop::main().runUntil([] { return false; }, 0.6);
  EXPECT_NEAR(plaza.tableView()->contentOffset().y, 0, 1);
  nav->setNavigationBarHidden(true, false);
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("profit-plaza-embedded.png"), 2));
}

TEST_F(ProfitPlaza, WhileEmptyItShowsCardsOfTheRowsShapeBelowTheHeader) {
  control().fault({{"path", kPosts}, {"hold", true}});
  auto list = open(false);
  ASSERT_TRUE(waitFor([&] { return !control().requests(kPosts).empty(); }));
  auto table = list->tableView();
  EXPECT_TRUE(ui::isSkeletonActive(*table));
  const auto* shape = ui::skeletonRowShape(*table);
  ASSERT_NE(shape, nullptr);
  EXPECT_DOUBLE_EQ(shape->rowHeight, OVTranscationCell::kRowHeight);
  EXPECT_DOUBLE_EQ(shape->top, list->header->frame().size.height) << "the header stays uncovered";
  EXPECT_GE(shape->blocks.size(), 6u);
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("profit-plaza-skeleton.png"), 2));
  control().clearFaults();
  releaseWhenHeld(kPosts);
  ASSERT_TRUE(waitFor([&] { return !list->dataSourceArray.empty(); }));
  EXPECT_FALSE(ui::isSkeletonActive(*table));
}

}  // namespace
