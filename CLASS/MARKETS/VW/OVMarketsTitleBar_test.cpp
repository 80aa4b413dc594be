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
