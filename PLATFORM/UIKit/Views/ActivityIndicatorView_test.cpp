#include "UIKit/Views/ActivityIndicatorView.h"

#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class ActivityIndicatorViewTest : public testsupport::ManualClockTest {};

TEST_F(ActivityIndicatorViewTest, SpinsOnTheClockOnlyWhileAnimating) {
  auto spinner = std::make_shared<ActivityIndicatorView>(ActivityIndicatorViewStyle::Gray);
  EXPECT_TRUE(spinner->isHidden());  // stopped spinners hide
  spinner->startAnimating();
  EXPECT_TRUE(spinner->isAnimating());
  EXPECT_FALSE(spinner->isHidden());
  advance(0.5);
  EXPECT_EQ(spinner->leadingSpoke(), 6);  // half a turn of twelve spokes
  advance(0.75);
  EXPECT_EQ(spinner->leadingSpoke(), 3);  // round once and a quarter more
  spinner->stopAnimating();
  EXPECT_TRUE(spinner->isHidden());
  advance(0.5);
  EXPECT_EQ(spinner->leadingSpoke(), 3);
}

TEST_F(ActivityIndicatorViewTest, StylesSizeItAndStoppedMayStayVisible) {
  struct Case {
    ActivityIndicatorViewStyle style;
    double side;
  } cases[] = {{ActivityIndicatorViewStyle::Gray, 20}, {ActivityIndicatorViewStyle::White, 20},
               {ActivityIndicatorViewStyle::WhiteLarge, 37}};
  for (auto& c : cases) {
    ActivityIndicatorView spinner(c.style);
    EXPECT_EQ(spinner.bounds().size, (Size{c.side, c.side}));
  }
  auto spinner = std::make_shared<ActivityIndicatorView>();
  spinner->setHidesWhenStopped(false);
  EXPECT_FALSE(spinner->isHidden());
  spinner->startAnimating();
  spinner->stopAnimating();
  EXPECT_FALSE(spinner->isHidden());
  spinner->setColor(Color::black());
  EXPECT_EQ(spinner->color(), Color::black());
}

TEST_F(ActivityIndicatorViewTest, ASpinnerDestroyedWhileSpinningStopsItsFrames) {
  auto spinner = std::make_shared<ActivityIndicatorView>();
  spinner->startAnimating();
  spinner.reset();
  advance(1);  // no frame reaches the dead view (ASan would tell)
}

}  // namespace
}  // namespace ui
