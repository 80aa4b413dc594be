#include "UIKit/Views/ProgressView.h"

#include "UIKit/Drawing/Render.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ProgressView, FillsItsShareOfTheWidth) {
  auto bar = std::make_shared<ProgressView>(Rect{0, 0, 100, 2});
  bar->setTrackTintColor(Color::white(1));
  bar->setProgressTintColor(Color::black());
  struct Case {
    float set, expected;
  } cases[] = {{0.25f, 0.25f}, {-1, 0}, {3, 1}};
  for (auto& c : cases) {
    bar->setProgress(c.set);
    EXPECT_EQ(bar->progress(), c.expected) << c.set;
  }
  bar->setProgress(0.25f);
  EXPECT_EQ(bar->progressRect().size.width, 25);
  auto image = renderView(*bar, 1);
  EXPECT_EQ(image->pixel(10, 1), 0xFF000000u);
  EXPECT_EQ(image->pixel(50, 1), 0xFFFFFFFFu);
}

class ProgressViewGlideTest : public testsupport::ManualClockTest {};

TEST_F(ProgressViewGlideTest, AnAnimatedChangeGrowsTheFillOnTheClock) {
  auto bar = std::make_shared<ProgressView>(Rect{0, 0, 100, 2});
  bar->layoutIfNeeded();
  bar->setProgress(1, true);
  advance(0.125);
  EXPECT_NEAR(bar->fillView().presentationBounds().size.width, 50, 1e-6);
  advance(0.125);
  EXPECT_EQ(bar->fillView().presentationBounds().size.width, 100);
}

}  // namespace
}  // namespace ui
