// The news list against the simulated back end: the chips before any article, a failed chip
// request and its retry, the three row styles, likes after the answer and opening an article.
#include "RestFixture.h"

#include "APP/HeadlessPageLoader.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "HOME/ML/OVHomeNews.h"
#include "HOME/VC/OVHomeNewsController.h"
#include "HOME/VW/OVAnalyzeHeader.h"
#include "HOME/VW/OVNewsCell.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "WebKit/HeadlessWebEngine.h"
#include "WebKit/WebView.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using resttest::RestTest;
namespace json = boost::json;

constexpr const char* kNews = "/news/list";
constexpr const char* kChips = "/news/category";

class NewsList : public RestTest {
 protected:
  void TearDown() override {
    window.reset();
    RestTest::TearDown();
  }
  std::shared_ptr<OVHomeNewsController> open(bool wait = true) {
    list = std::make_shared<OVHomeNewsController>();
    nav = std::make_shared<ui::NavigationController>(list);
    window = std::make_shared<ui::Window>();
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    list->view()->setFrame({{0, 0}, {375, 700}});
    list->view()->layoutIfNeeded();
    if (wait) { EXPECT_TRUE(waitFor([&] { return !list->dataSourceArray.empty(); })); }
    return list;
  }
  std::shared_ptr<OVHomeNews> at(size_t row) { return std::dynamic_pointer_cast<OVHomeNews>(list->dataSourceArray[row]); }
  double height(int64_t row) { return *list->heightForRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(row, 0)); }
  std::string cellClass(int64_t row) {
    auto cell = list->cellForRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(row, 0));
    if (std::dynamic_pointer_cast<OVNewsBigImageCell>(cell)) return "OVNewsBigImageCell";
    if (std::dynamic_pointer_cast<OVNewsImageCell>(cell)) return "OVNewsImageCell";
    return std::dynamic_pointer_cast<OVNewsCell>(cell) ? "OVNewsCell" : "";
  }
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<OVHomeNewsController> list;
};

TEST_F(NewsList, TheFirstArticleRequestSendsAnEmptyCategoryAfterTheChips) {
  open();
  ASSERT_EQ(control().requests(kChips).size(), 1u);
  auto requests = control().requests(kNews);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].at("params"), (json::object{{"category", ""}, {"pageNo", "1"}, {"pageSize", "20"}}));
  ASSERT_EQ(list->header->datas().size(), 4u);
  EXPECT_EQ(list->header->datas()[0]->categoryCode, "");
}

TEST_F(NewsList, AFailedChipRequestShowsTheNetworkErrorAndItsRetryLoadsChipsThenArticles) {
  control().fault({{"path", kChips}, {"code", 500}});
  open(false);
  ASSERT_TRUE(waitFor([&] { return t_pageLoadView(list->view()) != nullptr; }));
  // No article is asked for, not even on an account change, before the chips.
  list->onMTAccountManagerCurrentAccountChanged();
  foundation::RunLoop::main().runUntil([] { return false; }, 0.2);
  EXPECT_TRUE(control().requests(kNews).empty());
  control().clearFaults();
  auto config = t_pageLoadView(list->view())->config();
  ASSERT_TRUE(config && config->buttonActionBlock);
  config->buttonActionBlock();
  ASSERT_TRUE(waitFor([&] { return !list->dataSourceArray.empty(); }));
  EXPECT_EQ(control().requests(kChips).size(), 2u);
  EXPECT_EQ(lastRequest(kNews).at("params").at("category"), json::value(""));
}

TEST_F(NewsList, TheRowStyleFollowsThePictureAndThePlace) {
  open();
  ASSERT_FALSE(at(0)->thumbnail.empty());
  EXPECT_EQ(height(0), 220);
  EXPECT_EQ(cellClass(0), "OVNewsBigImageCell");
  for (size_t row = 1; row < list->dataSourceArray.size(); ++row) {
    EXPECT_EQ(height(int64_t(row)), 112) << row;
    EXPECT_EQ(cellClass(int64_t(row)), at(row)->thumbnail.empty() ? "OVNewsCell" : "OVNewsImageCell") << row;
  }
  // The same article further down is drawn small.
  auto first = list->dataSourceArray[0];
  list->dataSourceArray.insert(list->dataSourceArray.begin(), list->dataSourceArray[2]);
  EXPECT_EQ(list->dataSourceArray[1], first);
  EXPECT_EQ(height(1), 112);
  EXPECT_EQ(cellClass(1), "OVNewsImageCell");
}

TEST_F(NewsList, TheLargePictureFallsBackToTheThumbnail) {
  OVHomeNews news;
  news.thumbnail = "thumb.png";
  EXPECT_EQ(OVNewsBigImageCell::pictureURL(news), "thumb.png");
  news.bannerImg = "banner.png";
  EXPECT_EQ(OVNewsBigImageCell::pictureURL(news), "banner.png");
}

TEST_F(NewsList, ALikeMovesTheCountOnlyAfterTheAnswer) {
  logIn();
  open();
  auto news = at(1);
  const auto before = news->support;
  ASSERT_FALSE(news->supportFlag);
  std::optional<bool> accepted;
  list->p_analyzeLike(news, [&](bool ok) { accepted = ok; });
  EXPECT_EQ(news->support, before);
  ASSERT_TRUE(waitFor([&] { return accepted.has_value(); }));
  EXPECT_TRUE(*accepted);
  EXPECT_EQ(news->support, before + 1);
  EXPECT_EQ(lastRequest("/social/support").at("params").at("type"), json::value("NEWS"));
}

TEST_F(NewsList, ATapPushesTheBrowserWithAnEmptyTitle) {
  open();
  list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(0, 0));
  ASSERT_EQ(nav->viewControllers().size(), 2u);
  auto browser = std::dynamic_pointer_cast<OVBrowerController>(nav->viewControllers().back());
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->url(), std::optional<std::string>(at(0)->jumpURL));
  EXPECT_EQ(browser->title().value_or(""), "");
  EXPECT_TRUE(browser->hidesBottomBarWhenPushed());
}

// The article's link is its page on the server; the headless program's engine fetches it and the
// browser shows the headline as its title and the report's words.
TEST_F(NewsList, AnArticleOpensOnItsPageWithTheHeadlineAsTheTitle) {
  installHeadlessPageLoader();
  open();
  list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(0, 0));
  auto browser = std::dynamic_pointer_cast<OVBrowerController>(nav->viewControllers().back());
  ASSERT_TRUE(browser);
  browser->view()->layoutIfNeeded();
  auto web = browser->webView();
  ASSERT_TRUE(web);
  EXPECT_TRUE(waitFor([&] { return !web->isLoading(); }));
  EXPECT_EQ(web->title(), at(0)->title);
  ASSERT_TRUE(web->standInLabel());
  EXPECT_EQ(web->standInLabel()->text().rfind(at(0)->title + "\n\nDemo wire", 0), 0u) << web->standInLabel()->text();
  webkit::HeadlessWebEngine::setPageLoader({});
}

TEST_F(NewsList, WhileEmptyTheListShowsThumbnailRowsUnderTheChips) {
  control().fault({{"path", kNews}, {"hold", true}});
  open(false);
  ASSERT_TRUE(waitFor([&] { return !control().requests(kNews).empty(); }));
  auto table = list->tableView();
  EXPECT_TRUE(ui::isSkeletonActive(*table));
  const auto* shape = ui::skeletonRowShape(*table);
  ASSERT_NE(shape, nullptr);
  EXPECT_DOUBLE_EQ(shape->rowHeight, OVNewsImageCell::rowHeight());
  // Under the chip bar, where the first row would show.
  EXPECT_GE(table->convertRectTo(table->subviews().back()->frame(), list->view().get()).minY(),
            list->header->frame().maxY() - 0.5);
  // The thumbnail block at the right, as the row places its picture.
  const double width = ui::Screen::mainScreen().size().width;
  const ui::Rect thumbnail{{width - 20 - 106, 12}, {106, 72}};
  EXPECT_NE(std::find(shape->blocks.begin(), shape->blocks.end(), thumbnail), shape->blocks.end());
  EXPECT_GE(shape->blocks.size(), 4u) << "headline, time, views and likes beside the picture";
  // As on its page of the Community tab: no navigation bar over the chips.
  nav->setNavigationBarHidden(true, false);
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("news-skeleton.png"), 2));
  control().clearFaults();
  releaseWhenHeld(kNews);
  ASSERT_TRUE(waitFor([&] { return !list->dataSourceArray.empty(); }));
  EXPECT_FALSE(ui::isSkeletonActive(*table));
}

}  // namespace
