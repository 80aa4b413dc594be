#include "UIKit/Views/PageControl.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(PageControl, CurrentPageStaysInsideThePages) {
  PageControl dots(Rect{0, 0, 200, 26});
  dots.setNumberOfPages(3);
  dots.setCurrentPage(5);
  EXPECT_EQ(dots.currentPage(), 2);
  dots.setNumberOfPages(2);
  EXPECT_EQ(dots.currentPage(), 1);
  dots.setNumberOfPages(-4);
  EXPECT_EQ(dots.numberOfPages(), 0);
  EXPECT_EQ(dots.currentPage(), 0);
  EXPECT_EQ(dots.sizeForNumberOfPages(0).width, 0);
}

TEST(PageControl, SinglePageHidesOnlyWhenAsked) {
  PageControl dots(Rect{0, 0, 200, 26});
  dots.setNumberOfPages(1);
  EXPECT_TRUE(dots.showsDots());
  dots.setHidesForSinglePage(true);
  EXPECT_FALSE(dots.showsDots());
  EXPECT_TRUE(dots.dotRect(0).isEmpty());
  dots.setNumberOfPages(2);
  EXPECT_TRUE(dots.showsDots());
}

TEST(PageControl, DotsAreCentredAndATapStepsOnePage) {
  auto dots = std::make_shared<PageControl>(Rect{0, 0, 200, 26});
  dots->setNumberOfPages(4);
  dots->setCurrentPage(1);
  // Four 7-point dots 16 apart: 55 points wide, centred on 100.
  EXPECT_DOUBLE_EQ(dots->dotRect(0).minX(), 72.5);
  EXPECT_DOUBLE_EQ(dots->dotRect(3).maxX(), 127.5);
  std::vector<int64_t> pages;
  auto record = [&](Control&, ControlEvent) { pages.push_back(dots->currentPage()); };
  dots->addTarget(record, ControlEventValueChanged);
  auto tap = [&](double x) {
    dots->beginTracking({x, 13});
    dots->endTracking({x, 13});
  };
  tap(190);  // right of the current dot
  tap(190);
  tap(190);  // already on the last page: nothing changes, nothing is sent
  tap(5);
  EXPECT_EQ(pages, (std::vector<int64_t>{2, 3, 2}));
  dots->setCurrentPage(0);  // from code: silent
  EXPECT_EQ(pages.size(), 3u);
}

}  // namespace
}  // namespace ui
