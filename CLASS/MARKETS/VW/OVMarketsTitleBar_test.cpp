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
  advance(1);
  const auto& scroll = *bar->scrollView();
  const double left = scroll.contentOffset().x, right = left + scroll.bounds().width();
  EXPECT_GT(left, 0);
  // The chosen title lies inside what the row shows.
  const double x = bar->items()[5]->frame().midX();
  EXPECT_GT(x, left);
  EXPECT_LT(x, right);
}

}  // namespace
