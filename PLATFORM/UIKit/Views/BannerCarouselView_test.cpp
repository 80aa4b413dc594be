#include "UIKit/Views/BannerCarouselView.h"

#include "UIKit/Application/Window.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/PageControl.h"
#include "UIKit/Views/ScrollView.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

class BannerCarouselTest : public testsupport::ManualClockTest {
 protected:
  BannerCarouselTest() {
    window->addSubview(carousel);
    carousel->pageTapHandler = [this](int64_t i) { taps.push_back(i); };
    carousel->pageChangeHandler = [this](int64_t i) { changes.push_back(i); };
    carousel->setPageFactory([] { return std::make_shared<Label>(); },
                             [](View& page, int64_t i) { static_cast<Label&>(page).setText("page " + std::to_string(i)); });
  }
  void load(int64_t pages) {
    carousel->reloadPages(pages);
    window->layoutIfNeeded();
  }
  // The text of the page under the carousel's centre, as the window shows it.
  std::string shown() {
    window->layoutIfNeeded();
    Point centre = carousel->convertPointTo({carousel->bounds().midX(), carousel->bounds().midY()}, nullptr);
    for (auto& page : carousel->subviews().front()->subviews()) {
      Rect r = page->convertRectTo(page->bounds(), nullptr);
      if (!page->isHidden() && r.contains(centre)) return static_cast<Label&>(*page).text();
    }
    return "";
  }
  void turn() { advance(BannerCarouselView::kDefaultAutoScrollInterval + ScrollView::kScrollAnimationDuration + 0.05); }

  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<BannerCarouselView> carousel = BannerCarouselView::create(Rect(0, 100, 375, 120));
  testsupport::TouchDriver finger{window, clock()};
  std::vector<int64_t> taps, changes;
};

TEST_F(BannerCarouselTest, TurnsByItselfOnTheClockAndWrapsToTheFirstPage) {
  load(3);
  EXPECT_EQ(shown(), "page 0");
  advance(BannerCarouselView::kDefaultAutoScrollInterval - 0.1);
  EXPECT_EQ(carousel->currentPage(), 0);
  advance(0.1 + ScrollView::kScrollAnimationDuration + 0.05);
  EXPECT_EQ(shown(), "page 1");
  EXPECT_EQ(carousel->pageControl()->currentPage(), 1);
  advance(BannerCarouselView::kDefaultAutoScrollInterval);
  advance(BannerCarouselView::kDefaultAutoScrollInterval);
  EXPECT_EQ(shown(), "page 0");  // after the last page comes the first
  EXPECT_EQ(changes, (std::vector<int64_t>{1, 2, 0}));
}

TEST_F(BannerCarouselTest, SwipesTurnOnePageEitherWayAcrossTheEnds) {
  load(3);
  finger.swipe({300, 160}, {80, 160});  // towards the next page
  advance(1);
  EXPECT_EQ(shown(), "page 1");
  finger.swipe({80, 160}, {300, 160});
  advance(1);
  finger.swipe({80, 160}, {300, 160});  // back past the first page
  advance(1);
  EXPECT_EQ(shown(), "page 2");
  EXPECT_EQ(carousel->currentPage(), 2);
}

TEST_F(BannerCarouselTest, ATapReportsThePageShown) {
  load(3);
  turn();
  finger.tap(*carousel);
  EXPECT_EQ(taps, (std::vector<int64_t>{1}));
}

TEST_F(BannerCarouselTest, OnePageStandsStillAndNoneShowsNothing) {
  load(1);
  EXPECT_EQ(shown(), "page 0");
  turn();
  finger.swipe({300, 160}, {80, 160});
  advance(1);
  EXPECT_EQ(carousel->currentPage(), 0);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(carousel->pageControl()->showsDots());

  load(0);
  EXPECT_EQ(shown(), "");
  finger.tap(*carousel);
  EXPECT_TRUE(taps.empty());
}

TEST_F(BannerCarouselTest, VerticalTickerTurnsUpwardsWithoutDragging) {
  carousel->setDirection(BannerCarouselView::Direction::Vertical);
  carousel->setDraggable(false);
  carousel->setShowsPageControl(false);
  load(2);
  finger.swipe({187, 200}, {187, 110});
  advance(1);
  EXPECT_EQ(carousel->currentPage(), 0);
  turn();
  EXPECT_EQ(shown(), "page 1");
  advance(BannerCarouselView::kDefaultAutoScrollInterval);
  EXPECT_EQ(shown(), "page 0");
}

TEST_F(BannerCarouselTest, StopsTurningOutsideAWindow) {
  load(3);
  carousel->removeFromSuperview();
  turn();
  EXPECT_EQ(carousel->currentPage(), 0);
}

}  // namespace
}  // namespace ui
