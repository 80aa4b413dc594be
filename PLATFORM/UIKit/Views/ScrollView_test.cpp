#include "UIKit/Views/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

struct RecordingDelegate : ScrollViewDelegate {
  std::vector<Point> offsets;
  void scrollViewDidScroll(ScrollView& s) override { offsets.push_back(s.contentOffset()); }
};

TEST(ScrollView, OffsetMovesBoundsAndTellsTheDelegateOncePerChange) {
  ScrollView scroll(Rect(0, 0, 100, 200));
  auto delegate = std::make_shared<RecordingDelegate>();
  scroll.setDelegate(delegate);
  scroll.setContentOffset({0, 50});
  scroll.setContentOffset({0, 50});
  EXPECT_EQ(scroll.bounds().origin, (Point{0, 50}));
  ASSERT_EQ(delegate->offsets.size(), 1u);
  EXPECT_TRUE(scroll.clipsToBounds());
}

TEST(ScrollView, OffsetLimitsHonourInsetsAndShortContent) {
  ScrollView scroll(Rect(0, 0, 100, 200));
  scroll.setContentInset({10, 0, 20, 0});
  scroll.setContentSize({100, 1000});
  EXPECT_EQ(scroll.minContentOffset(), (Point{0, -10}));
  EXPECT_EQ(scroll.maxContentOffset(), (Point{0, 820}));
  scroll.setContentSize({100, 50});
  EXPECT_EQ(scroll.maxContentOffset(), (Point{0, -10}));
}

TEST(ScrollView, ScrollRectToVisibleMovesTheLeastAndStaysInRange) {
  ScrollView scroll(Rect(0, 0, 100, 200));
  scroll.setContentSize({100, 1000});
  scroll.scrollRectToVisible(Rect(0, 300, 100, 50), false);
  EXPECT_EQ(scroll.contentOffset(), (Point{0, 150}));
  scroll.scrollRectToVisible(Rect(0, 100, 100, 50), false);
  EXPECT_EQ(scroll.contentOffset(), (Point{0, 100}));
  scroll.scrollRectToVisible(Rect(0, 990, 100, 50), false);
  EXPECT_EQ(scroll.contentOffset(), (Point{0, 800}));
}

}  // namespace
}  // namespace ui
