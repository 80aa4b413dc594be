#include "CATEGORY/UIView+LSCore.h"

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Drawing/Render.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kRed = 0xFFFF0000;

std::shared_ptr<ui::View> redView(ui::Rect frame) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(ui::Color::rgba(1, 0, 0));
  return v;
}

TEST(RoundedCorners, TopCornersRoundOnlyTheTopEdge) {
  auto view = redView({0, 0, 100, 40});
  mx_addRoundedCorners(*view, ui::CornerTopLeft | ui::CornerTopRight, {10, 10});
  auto image = ui::renderView(*view, 1);
  EXPECT_EQ(image->pixel(0, 0), 0u);
  EXPECT_EQ(image->pixel(99, 0), 0u);
  EXPECT_EQ(image->pixel(0, 39), kRed);
  EXPECT_EQ(image->pixel(99, 39), kRed);
  EXPECT_EQ(image->pixel(50, 0), kRed);
}

TEST(RoundedCorners, TheMaskKeepsTheSizeOfItsCallUntilCalledAgain) {
  auto view = redView({0, 0, 100, 40});
  mx_addRoundedCorners(*view, ui::CornerAll, {10, 10});
  view->setFrame({0, 0, 200, 40});
  EXPECT_EQ(ui::renderView(*view, 1)->pixel(150, 20), 0u);
  mx_addRoundedCorners(*view, ui::CornerAll, {10, 10});
  EXPECT_EQ(ui::renderView(*view, 1)->pixel(150, 20), kRed);
  // A rectangle given up front is used as it is.
  mx_addRoundedCorners(*view, ui::CornerAll, {0, 0}, {0, 0, 50, 40});
  auto image = ui::renderView(*view, 1);
  EXPECT_EQ(image->pixel(25, 20), kRed);
  EXPECT_EQ(image->pixel(75, 20), 0u);
}

TEST(RoundedCorners, LaysOutAConstrainedViewFirst) {
  auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 120, 60});
  auto view = redView({});
  container->addSubview(view);
  ui::makeConstraints(*view, [&](ui::ConstraintMaker& make) { make.edges().equalTo(container); });
  mx_addRoundedCorners(*view, ui::CornerBottomLeft, {10, 10});
  auto image = ui::renderView(*container, 1);
  EXPECT_EQ(image->pixel(119, 59), kRed) << "the mask covers the size the constraints gave";
  EXPECT_EQ(image->pixel(0, 59), 0u);
}

}  // namespace
