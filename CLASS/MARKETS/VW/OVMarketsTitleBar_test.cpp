// The Markets title bar brings the chosen title into view, also when the choice comes before
// the bar has its width (a route that opens the tab on a later page).
#include "MARKETS/VW/OVMarketsTitleBar.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using TitleBar = testsupport::ManualClockTest;

TEST_F(TitleBar, AChoiceMadeBeforeTheBarIsSizedIsScrolledIntoViewOnceItIs) {
  auto bar = OVMarketsTitleBar::create();
  bar->setTitles({"Watchlist", "Movers", "Forex", "Metals", "Indices", "Shares", "Crypto"});
  bar->selectItemAtIndex(5);
  bar->layoutIfNeeded();  // built with no width yet
  bar->setFrame({0, 0, 300, 44});
  bar->layoutIfNeeded();
  // Chosen from code, it is in view at once: a picture taken now shows it.
  const auto& scroll = *bar->scrollView();
  const double left = scroll.contentOffset().x, right = left + scroll.bounds().width();
  EXPECT_GT(left, 0);
  // The chosen title lies inside what the row shows.
  const double x = bar->items()[5]->frame().midX();
  EXPECT_GT(x, left);
  EXPECT_LT(x, right);
}

// Whatever title is chosen, and also after the bar narrows (the arrow taking its place), the row
// starts at a gap between titles and shows the chosen one whole.
TEST_F(TitleBar, TheRowStartsBetweenTitlesAndShowsTheChosenOneWhole) {
  const std::vector<std::string> titles = {"Watchlist", "Movers", "Forex", "Metals", "Indices", "Shares", "Crypto"};
  for (int64_t chosen = 0; chosen < int64_t(titles.size()); ++chosen) {
    for (const double narrowed : {0.0, 18.0}) {
      SCOPED_TRACE(titles[size_t(chosen)] + " narrowed by " + std::to_string(narrowed));
      auto bar = OVMarketsTitleBar::create();
      bar->setTitles(titles);
      bar->setFrame({0, 0, 300, 44});
      bar->selectItemAtIndex(chosen);
      bar->layoutIfNeeded();
      bar->setFrame({0, 0, 300 - narrowed, 44});
      bar->layoutIfNeeded();
      const auto& scroll = *bar->scrollView();
      const double left = scroll.contentOffset().x, right = left + bar->bounds().width();
      for (const auto& item : bar->items()) {
        const ui::Rect f = item->frame();
        EXPECT_FALSE(f.minX() < left && f.maxX() > left) << "a title cut at the row's start";
      }
      const ui::Rect picked = bar->items()[size_t(chosen)]->frame();
      EXPECT_GE(picked.minX(), left);
      EXPECT_LE(picked.maxX(), right);
    }
  }
}

TEST_F(TitleBar, AHiddenTitleTakesItsDotAlong) {
  // Edit mode empties every title but the first; Movers' dot must not float beside Watchlist.
  auto bar = OVMarketsTitleBar::create();
  bar->setTitles({"Watchlist", "Movers", "Forex"});
  bar->setFrame({0, 0, 300, 44});
  bar->setBadgeShownAtIndex(1, true);
  bar->setTitleAtIndex(1, "");
  bar->setNeedsLayout();
  bar->layoutIfNeeded();
  EXPECT_TRUE(bar->badgeShownAtIndex(1)) << "the badge stays known";
  bool drawn = false;
  for (const auto& view : bar->scrollView()->subviews())
    if (view->frame().origin.x > 0 && view->frame().size.width == 6 && !view->isHidden() && view->alpha() > 0) drawn = true;
  EXPECT_FALSE(drawn);

  bar->setTitleAtIndex(1, "Movers");
  bar->setNeedsLayout();
  bar->layoutIfNeeded();
  drawn = false;
  for (const auto& view : bar->scrollView()->subviews())
    if (view->frame().size.width == 6 && !view->isHidden() && view->alpha() > 0) drawn = true;
  EXPECT_TRUE(drawn) << "the title back, its dot shows again";
}

}  // namespace
