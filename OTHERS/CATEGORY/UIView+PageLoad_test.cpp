#include "CATEGORY/UIView+PageLoad.h"

#include "UIKit/Lists/TableView.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ManualClockTest;

class PageStateTest : public ManualClockTest {
 protected:
  std::shared_ptr<ui::View> host = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 600}});
};

TEST_F(PageStateTest, OneCoverPerHostFromLoadingToEmpty) {
  auto sibling = std::make_shared<ui::View>();
  host->addSubview(sibling);
  auto cover = t_pageLoadView(host);
  cover->indicatorView()->setAnimationImages({ui::Image::filled({6, 6}, ui::Color::white(0.5))});
  ov_displayPageLoadingView(host);
  ASSERT_EQ(ov_existingPageLoadView(*host), cover);
  EXPECT_TRUE(cover->indicatorView()->isAnimating());
  EXPECT_FALSE(cover->indicatorView()->isHidden());
  EXPECT_TRUE(cover->textLable()->isHidden());

  host->addSubview(std::make_shared<ui::View>());  // rows arriving above the cover
  ov_displayPageLoading(host, PageLoadConfig::emptyConfig());
  EXPECT_EQ(ov_existingPageLoadView(*host), cover);
  EXPECT_EQ(host->subviews().back(), cover);  // raised again
  EXPECT_FALSE(cover->indicatorView()->isAnimating());
  EXPECT_TRUE(cover->indicatorView()->isHidden());
  EXPECT_FALSE(cover->textLable()->isHidden());
  EXPECT_TRUE(cover->retryButton()->isHidden());  // the empty state has no button
  EXPECT_EQ(std::count(host->subviews().begin(), host->subviews().end(), cover), 1);
}

TEST_F(PageStateTest, ShowsOnlyWhatTheStateNames) {
  auto textOnly = PageLoadConfig::config(false, ui::AttributedString("Only text"), std::nullopt, std::nullopt, {});
  ov_displayPageLoading(host, textOnly);
  auto cover = ov_existingPageLoadView(*host);
  EXPECT_FALSE(cover->textLable()->isHidden());
  EXPECT_TRUE(cover->imageView()->isHidden());
  EXPECT_TRUE(cover->retryButton()->isHidden());

  auto nothing = PageLoadConfig::config(false, std::nullopt, std::nullopt, std::nullopt, {});
  host->setBackgroundColor(ui::Color::rgb255(10, 20, 30));
  ov_displayPageLoading(host, nothing);
  EXPECT_TRUE(cover->textLable()->isHidden());
  EXPECT_EQ(cover->backgroundColor(), host->backgroundColor());
}

TEST_F(PageStateTest, RetryRemovesTheCoverThenRunsOnceAndTheNextDisplayBuildsANewOne) {
  int runs = 0;
  bool coverGone = false;
  ov_displayPageLoading(host, PageLoadConfig::failedConfig([&] {
    ++runs;
    coverGone = ov_existingPageLoadView(*host) == nullptr;
  }));
  auto first = ov_existingPageLoadView(*host);
  first->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(coverGone);
  EXPECT_EQ(first->superview(), nullptr);
  ov_displayPageLoadingView(host);
  EXPECT_NE(ov_existingPageLoadView(*host), first);
}

TEST_F(PageStateTest, DismissWithoutCoverDoesNothing) {
  auto child = std::make_shared<ui::View>();
  host->addSubview(child);
  ov_dismissPageLoadingView(host);
  EXPECT_EQ(host->subviews().size(), 1u);
  EXPECT_EQ(ov_existingPageLoadView(*host), nullptr);
}

TEST_F(PageStateTest, CoverFollowsAScrolledHost) {
  auto table = std::make_shared<ui::TableView>(ui::Rect{{0, 0}, {375, 600}});
  table->setContentSize({375, 3000});
  table->setContentOffset({0, 900});
  ov_displayPageLoading(table, PageLoadConfig::emptyConfig());
  table->layoutIfNeeded();
  EXPECT_EQ(ov_existingPageLoadView(*table)->frame(), table->bounds());
  EXPECT_EQ(ov_existingPageLoadView(*table)->frame().origin.y, 900);
}

TEST_F(PageStateTest, ContentStandsInTheMiddleOfWhatIsSeenOfATallPage) {
  // A pager page taller than the pager: its lower 300 points wait below the tab bar.
  auto window = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 1000}});
  auto pager = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 600}});
  pager->setClipsToBounds(true);
  window->addSubview(pager);
  auto page = std::make_shared<ui::View>(ui::Rect{{0, 100}, {375, 800}});
  pager->addSubview(page);
  ov_displayPageLoading(page, PageLoadConfig::emptyConfig());
  auto cover = ov_existingPageLoadView(*page);
  cover->layoutIfNeeded();
  const ui::Rect content = cover->contentView()->frame();
  EXPECT_NEAR(content.origin.y + content.size.height / 2, 250, 0.5) << "the middle of the 500 points in sight";

  pager->setClipsToBounds(false);  // only the window bounds it: the middle of the page
  cover->setNeedsLayout();
  cover->layoutIfNeeded();
  EXPECT_NEAR(cover->contentView()->frame().origin.y + content.size.height / 2, 400, 0.5);
}

// A list whose foot lies under the tab bar keeps it clear by its bottom inset: the empty state
// stands in the middle of the rest, its text not cut by the bar.
TEST_F(PageStateTest, ContentStandsClearOfTheFootAListKeepsFree) {
  auto table = std::make_shared<ui::TableView>(ui::Rect{{0, 0}, {375, 600}});
  table->setContentInset({0, 0, 100, 0});
  ov_displayPageLoading(table, PageLoadConfig::emptyConfig());
  auto cover = ov_existingPageLoadView(*table);
  cover->layoutIfNeeded();
  const ui::Rect content = cover->contentView()->frame();
  EXPECT_NEAR(content.origin.y + content.size.height / 2, 250, 0.5) << "the middle of the 500 points in sight";
  EXPECT_LE(content.maxY(), 500);
}

TEST_F(PageStateTest, TouchedBlockIsOneShotAndClearedByEachDisplay) {
  ov_displayPageLoading(host, PageLoadConfig::emptyConfig());
  auto cover = ov_existingPageLoadView(*host);
  int taps = 0;
  cover->touchedBlock = [&] { ++taps; };
  ov_displayPageLoading(host, PageLoadConfig::emptyConfig());
  EXPECT_FALSE(cover->touchedBlock);
  EXPECT_EQ(taps, 0);
}

}  // namespace
