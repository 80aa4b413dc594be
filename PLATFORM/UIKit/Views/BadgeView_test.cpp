#include "UIKit/Views/BadgeView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ui {
namespace {

TEST(BadgeView, CountTextAndVisibility) {
  struct Case {
    int64_t count;
    std::optional<int64_t> cap;
    std::string text;
    bool hidden;
  } cases[] = {
      {0, 99, "", true},       {-3, 99, "", true},        {1, 99, "1", false},
      {99, 99, "99", false},   {100, 99, "99+", false},   {150, std::nullopt, "150", false},
      {120, 99, "99+", false}, {7, std::nullopt, "7", false},
  };
  for (const auto& c : cases) {
    BadgeView badge;
    badge.setMaximumCount(c.cap);
    badge.setCount(c.count);
    EXPECT_EQ(badge.text(), c.text) << c.count;
    EXPECT_EQ(badge.isHidden(), c.hidden) << c.count;
  }
}

TEST(BadgeView, ShowsAgainWhenTheCountReturns) {
  BadgeView badge;
  badge.setCount(5);
  badge.setCount(0);
  EXPECT_TRUE(badge.isHidden());
  badge.setCount(2);
  EXPECT_FALSE(badge.isHidden());
  EXPECT_EQ(badge.text(), "2");
}

TEST(BadgeView, SizeFollowsTheTextAndStaysRound) {
  BadgeView badge;
  badge.setBadgeHeight(16);
  badge.setWidthIncrement(12);
  badge.setCount(7);
  Size one = badge.sizeThatFits({});
  EXPECT_EQ(one.height, 16);
  EXPECT_GE(one.width, 16);  // never narrower than high
  badge.setMaximumCount(99);
  badge.setCount(120);
  Size capped = badge.sizeThatFits({});
  EXPECT_GT(capped.width, one.width);
  EXPECT_EQ(capped.height, 16);

  badge.setRoundsSingleDigit(true);
  badge.setCount(7);
  EXPECT_EQ(badge.sizeThatFits({}), (Size{16, 16}));
  badge.sizeToFit();
  EXPECT_EQ(badge.cornerRadius(), 8);
}

TEST(BadgeView, DotHasNoTextAndFollowsTheCount) {
  BadgeView dot(BadgeView::Style::Dot);
  dot.setBadgeHeight(6);
  EXPECT_TRUE(dot.isHidden());
  dot.setCount(12);
  EXPECT_FALSE(dot.isHidden());
  EXPECT_EQ(dot.text(), "");
  EXPECT_EQ(dot.sizeThatFits({}), (Size{6, 6}));
  dot.setCount(0);
  EXPECT_TRUE(dot.isHidden());
}

}  // namespace
}  // namespace ui
