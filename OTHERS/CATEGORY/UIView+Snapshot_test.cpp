#include "CATEGORY/UIView+Snapshot.h"

#include "UIKit/Application/Screen.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewSnapshot, CapturesTheBoundsOrARectangleAtTheScreenScale) {
  ui::ScopedMainScreen screen({{375, 812}, 2, {}});
  auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 20, 10});
  view->setBackgroundColor(ui::Color::rgba(1, 0, 0));
  auto right = std::make_shared<ui::View>(ui::Rect{10, 0, 10, 10});
  right->setBackgroundColor(ui::Color::rgba(0, 0, 1));
  view->addSubview(right);

  auto snapshot = mx_snapshot(*view);
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->size(), (ui::Size{20, 10}));
  EXPECT_EQ(snapshot->pixelWidth(), 40);
  EXPECT_EQ(snapshot->pixel(5, 5), 0xFFFF0000u);
  EXPECT_EQ(snapshot->pixel(35, 5), 0xFF0000FFu);

  auto part = mx_screenshotWithRect(*view, {10, 0, 10, 10});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->pixelWidth(), 20);
  EXPECT_EQ(part->pixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(part->pixel(19, 19), 0xFF0000FFu);
  EXPECT_FALSE(mx_screenshotWithRect(*view, {0, 0, 0, 10}));
  EXPECT_FALSE(mx_snapshot(*std::make_shared<ui::View>()));
}

}  // namespace
