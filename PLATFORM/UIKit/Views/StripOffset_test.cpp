#include "UIKit/Views/StripOffset.h"

#include <gtest/gtest.h>

using namespace ui;

TEST(StripOffset, TheChosenItemComesNearTheMiddleWithNoItemCutAtTheStart) {
  // Five 100-point items in a 250-point strip (500 points of content).
  std::vector<Rect> items;
  for (int i = 0; i < 5; ++i) items.push_back({100.0 * i, 0, 100, 40});
  const struct {
    size_t chosen;
    double width, offset, contentWidth;
    const char* why;
  } cases[] = {
      {0, 250, 0, 500, "the first item keeps the strip at its start"},
      {1, 250, 0, 500, "centring would cut the first item at 25: it shows whole, the chosen one still in view"},
      {3, 250, 200, 500, "centring would cut the third item at 225: it shows whole"},
      {4, 250, 300, 550, "at the end the third item would be cut: the strip is padded to move past it"},
      {3, 600, 0, 500, "a strip wider than its content stays put"},
  };
  for (const auto& c : cases) {
    const StripRest rest = stripRestShowing(items, c.chosen, c.width, 500);
    EXPECT_DOUBLE_EQ(rest.offset, c.offset) << c.why;
    EXPECT_DOUBLE_EQ(rest.contentWidth, c.contentWidth) << c.why;
  }
}
