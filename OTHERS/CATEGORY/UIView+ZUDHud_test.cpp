#include "CATEGORY/UIView+ZUDHud.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

class HudTest : public testsupport::ManualClockTest {
 protected:
  size_t hudCount(const ui::View& v) {
    size_t n = 0;
    for (auto& s : v.subviews()) n += std::dynamic_pointer_cast<ui::ProgressHUD>(s) != nullptr;
    return n;
  }
  std::shared_ptr<ui::View> host = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 600}});
};

TEST_F(HudTest, TwoMessagesGiveOneBoxWithTheSecondText) {
  ov_showHUDMessage(host, "First");
  ov_showHUDMessage(host, "Second");
  EXPECT_EQ(hudCount(*host), 1u);
  EXPECT_EQ(hudForView(host)->label()->text(), "Second");
}

// A screen that is gone (or a manager that holds no window) asks for a HUD on no view.
TEST_F(HudTest, NoViewShowsNothingAndDoesNotCrash) {
  const ui::ViewPtr none;
  EXPECT_EQ(hudForView(none), nullptr);
  ov_showHUDMessage(none, "Up to 5");
  ov_showHUDLoading(none);
  ov_showHUDLoading(none, std::string("Loading more"));
  ov_showHUDSuccess(none, std::string("Saved"));
  ov_dismissHUDLoading(none);
}

TEST_F(HudTest, MessageOverLoadingDisappearsAfterTwoSecondsWithIt) {
  ov_showHUDLoading(host);
  ov_showHUDMessage(host, "Saved");
  auto hud = ui::ProgressHUD::forView(*host);
  EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::Text);
  advance(1.9);
  EXPECT_EQ(hudCount(*host), 1u);
  advance(0.5);  // past 2 s and the fade
  EXPECT_EQ(hudCount(*host), 0u);
}

TEST_F(HudTest, LoadingOverAMessageKeepsItsTimer) {
  ov_showHUDMessage(host, "Done");
  ov_showHUDLoading(host, std::string("Loading more"));
  EXPECT_EQ(hudForView(host)->label()->text(), "Loading more");
  advance(2.5);
  EXPECT_EQ(hudCount(*host), 0u);
}

TEST_F(HudTest, DismissWithoutHudDoesNothing) {
  ov_dismissHUDLoading(host);
  EXPECT_TRUE(host->subviews().empty());
  ov_showHUDLoading(host);
  ov_dismissHUDLoading(host);
  EXPECT_EQ(hudCount(*host), 0u);
}

TEST_F(HudTest, ClassFormShowsOnTheKeyWindow) {
  ui::Application::sharedApplication().resetForTesting();
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  ov_showHUDMessage("From anywhere");
  auto hud = ui::ProgressHUD::forView(*window);
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(window->subviews().back(), hud);
  ov_dismissHUDLoading();
  EXPECT_EQ(ui::ProgressHUD::forView(*window), nullptr);
  ui::Application::sharedApplication().resetForTesting();
}

// A passing message keeps off the page's texts where a blank band is free; a spinner that follows
// it on the same box holds the middle again.
TEST_F(HudTest, AMessageRestsOverBlankSpaceAndASpinnerAfterItInTheMiddle) {
  ui::Application::sharedApplication().resetForTesting();
  auto window = std::make_shared<ui::Window>();  // 375 x 812, insets 44 top and 34 bottom
  window->makeKeyAndVisible();
  auto page = std::make_shared<ui::View>(window->bounds());
  window->addSubview(page);
  auto rows = std::make_shared<ui::Label>(ui::Rect{{0, 88}, {375, 500}});
  rows->setText("Rows");
  page->addSubview(rows);
  ov_showHUDMessage(page, "Published");
  auto hud = ui::ProgressHUD::forView(*page);
  ASSERT_NE(hud, nullptr);
  hud->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(hud->box()->frame().maxY(), 812 - 34 - 8) << "below the rows, above the bottom inset";

  rows->setFrame({{0, 88}, {375, 690}});
  ov_showHUDSuccess(page, std::string("Saved"));
  hud->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(hud->box()->frame().maxY(), 812 - 34 - 8) << "no band free: at the lowest place";

  ov_showHUDLoading(page);
  hud->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(hud->box()->frame().midY(), 406);
  ui::Application::sharedApplication().resetForTesting();
}

// A message shown as the screen under it was still changing (a pop revealing a bottom button, a
// newer chat bubble) finds its free band again once the page settles, and keeps it.
TEST_F(HudTest, AMessageMovesOffWhatThePageShowsAfterItAppeared) {
  ui::Application::sharedApplication().resetForTesting();
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto page = std::make_shared<ui::View>(window->bounds());
  window->addSubview(page);
  ov_showHUDMessage(page, "Password changed");
  auto hud = ui::ProgressHUD::forView(*page);
  ASSERT_NE(hud, nullptr);
  hud->layoutIfNeeded();
  ASSERT_DOUBLE_EQ(hud->box()->frame().maxY(), 812 - 34 - 8);
  auto button = std::make_shared<ui::Label>(ui::Rect{{15, 700}, {345, 48}});
  button->setText("Confirm");
  page->addSubview(button);
  advance(0.5);
  hud->layoutIfNeeded();
  EXPECT_LE(hud->box()->frame().maxY(), 700) << "above the button that came with the new page";
  advance(0.5);
  hud->layoutIfNeeded();
  EXPECT_LE(hud->box()->frame().maxY(), 700) << "and it stays there";
  ui::Application::sharedApplication().resetForTesting();
}

// Where no band is free, the list under a message makes room while it shows: the list at its end
// lowers its end, a list inside a taller one has the outer one scroll; a list running on far below
// stays. When the message goes, each list is back where it stood.
TEST_F(HudTest, AMessageWithNoBandFreeHasTheListUnderItMakeRoom) {
  // Rows 40 high every 50 points, in a list (or a list inside an outer one) above the bottom inset.
  const auto rowsIn = [](ui::ScrollView& list, int count) {
    for (int i = 0; i < count; ++i) {
      auto row = std::make_shared<ui::Label>(ui::Rect{{20, 50.0 * i}, {335, 40}});
      row->setText("Row " + std::to_string(i));
      list.addSubview(row);
    }
    list.setContentSize({375, 50.0 * count});
  };
  const struct {
    const char* name;
    bool nested;
    int rows;
    double offset;  // of the list that the rows are in, or the outer one
    bool roomMade;
  } cases[] = {
      {"a list scrolled to its end", false, 20, 1000 - 778, true},
      {"a short list inside an outer list that scrolls its header away", true, 10, 0, true},
      {"a long list running on far below", false, 40, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Application::sharedApplication().resetForTesting();
    auto window = std::make_shared<ui::Window>();  // 375 x 812, insets 44 top and 34 bottom
    window->makeKeyAndVisible();
    auto outer = std::make_shared<ui::ScrollView>(ui::Rect{{0, 0}, {375, 778}});
    outer->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    window->addSubview(outer);
    auto list = outer;
    if (c.nested) {
      outer->setContentSize({375, 1200});
      auto header = std::make_shared<ui::Label>(ui::Rect{{0, 0}, {375, 276}});
      header->setText("Total equity");
      outer->addSubview(header);
      list = std::make_shared<ui::ScrollView>(ui::Rect{{0, 276}, {375, 669}});
      outer->addSubview(list);
    }
    rowsIn(*list, c.rows);
    outer->setContentOffset({0, c.offset});
    const ui::EdgeInsets inset = outer->contentInset();
    window->layoutIfNeeded();

    ov_showHUDMessage(window, "Published");
    advance(0.5);
    auto hud = ui::ProgressHUD::forView(*window);
    ASSERT_NE(hud, nullptr);
    window->layoutIfNeeded();
    const ui::Rect box = hud->box()->convertRectTo(hud->box()->bounds(), nullptr);
    size_t under = 0;
    for (const auto& row : list->subviews()) under += row->convertRectTo(row->bounds(), nullptr).intersects(box);
    EXPECT_EQ(under == 0, c.roomMade) << "rows under the message: " << under;
    EXPECT_EQ(outer->contentOffset().y != c.offset, c.roomMade);

    advance(3);
    EXPECT_EQ(ui::ProgressHUD::forView(*window), nullptr);
    EXPECT_DOUBLE_EQ(outer->contentOffset().y, c.offset) << "back where it stood";
    EXPECT_DOUBLE_EQ(outer->contentInset().bottom, inset.bottom);
  }
  ui::Application::sharedApplication().resetForTesting();
}

class RefreshTest : public testsupport::ManualClockTest {
 protected:
  RefreshTest() { list->setContentSize({375, 2000}); }
  void scrollToEnd() { list->setContentOffset({0, 2000 - 600 + 10}); }
  std::shared_ptr<ui::ScrollView> list = std::make_shared<ui::ScrollView>(ui::Rect{{0, 0}, {375, 600}});
};

TEST_F(RefreshTest, PullToRefreshInstalledTwiceKeepsTheFirstBlock) {
  std::vector<int> runs;
  ov_addPullDownRefresh(list, [&] { runs.push_back(1); });
  ov_addPullDownRefresh(list, [&] { runs.push_back(2); });
  ov_startPullDown(*list);
  EXPECT_EQ(runs, std::vector<int>{1});
  EXPECT_TRUE(refreshHeadView(*list)->stateLabel()->isHidden());
}

TEST_F(RefreshTest, LoadMoreFollowsTheNoMoreDataSwitch) {
  int loads = 0;
  ov_addPullInfinite(list, [&] { ++loads; });
  ov_enableInfinite(*list, false);
  scrollToEnd();
  EXPECT_EQ(loads, 0);
  list->setContentOffset({0, 0});
  ov_enableInfinite(*list, true);
  scrollToEnd();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(ui::LoadMoreFooter::of(*list)->stateLabel()->text(), "Loading...");
  ov_stopInfinite(*list);
  EXPECT_EQ(ui::LoadMoreFooter::of(*list)->stateLabel()->text(), "");
}

TEST_F(RefreshTest, RefreshAndLoadMoreNeverRunTogether) {
  ov_addPullDownRefresh(list, [] {});
  ov_addPullInfinite(list, [] {});
  auto header = refreshHeadView(*list);
  auto footer = ui::LoadMoreFooter::of(*list);
  ov_startInfinite(*list);
  EXPECT_TRUE(footer->isRefreshing());
  ov_startPullDown(*list);
  EXPECT_FALSE(footer->isRefreshing());
  EXPECT_TRUE(header->isRefreshing());
  ov_startInfinite(*list);
  EXPECT_FALSE(header->isRefreshing());
  ov_stopRefreshAndInfinite(*list);
  EXPECT_FALSE(footer->isRefreshing());
  EXPECT_EQ(list->contentInset().top, 0);  // the header gave back the room it held open
}

}  // namespace
