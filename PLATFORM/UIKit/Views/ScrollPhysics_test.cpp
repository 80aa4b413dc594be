#include "UIKit/Views/ScrollPhysics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui {
namespace {

TEST(RubberBand, FollowsLessTheFurtherItIsPulledAndUndoes) {
  double previous = 0;
  for (double pull : {1.0, 50.0, 200.0, 1000.0, 10000.0}) {
    double shown = rubberBand(pull, 600);
    EXPECT_GT(shown, previous);
    EXPECT_LT(shown, pull);
    EXPECT_LT(shown, 600);
    EXPECT_NEAR(rubberBandInverse(shown, 600), pull, pull * 1e-6);
    previous = shown;
  }
  EXPECT_EQ(rubberBand(-5, 600), 0);
  EXPECT_EQ(rubberBand(5, 0), 0);
}

// Steps a motion frame by frame until it rests (or a minute passes).
double settle(ScrollAxisMotion& m, double min, double max, double* furthest = nullptr) {
  for (int frame = 0; frame < 3600 && !m.isResting(); ++frame) {
    m.step(1000.0 / 60, min, max);
    if (furthest) *furthest = std::max(*furthest, m.position());
  }
  return m.position();
}

TEST(ScrollAxisMotion, FreeFlightComesToRestAtItsProjection) {
  for (double v : {0.3, 1.0, 4.0, -2.0}) {
    SCOPED_TRACE(v);
    auto m = ScrollAxisMotion::decelerate(1000, v, 0, 1e6, true);
    double projected = ScrollAxisMotion::projectedRest(1000, v);
    EXPECT_NEAR(settle(m, 0, 1e6), projected, 1);
  }
  EXPECT_TRUE(ScrollAxisMotion::decelerate(10, 0, 0, 100, true).isResting());
}

TEST(ScrollAxisMotion, HittingAnEdgeBouncesOrStops) {
  double furthest = 0;
  auto bouncing = ScrollAxisMotion::decelerate(90, 3, 0, 100, true);
  EXPECT_EQ(settle(bouncing, 0, 100, &furthest), 100);
  EXPECT_GT(furthest, 110);
  EXPECT_LT(furthest, 200);

  auto stopping = ScrollAxisMotion::decelerate(90, 3, 0, 100, false);
  furthest = 0;
  EXPECT_EQ(settle(stopping, 0, 100, &furthest), 100);
  EXPECT_EQ(furthest, 100);

  // Released past an edge: back to it without swinging through.
  auto back = ScrollAxisMotion::decelerate(-80, 0, 0, 100, true);
  double lowest = -80, highest = -80;
  for (int frame = 0; frame < 600 && !back.isResting(); ++frame) {
    back.step(1000.0 / 60, 0, 100);
    lowest = std::min(lowest, back.position());
    highest = std::max(highest, back.position());
  }
  EXPECT_TRUE(back.isResting());
  EXPECT_EQ(back.position(), 0);
  EXPECT_LE(highest, 0);
}

TEST(ScrollAxisMotion, GlidesAndAnimationsArriveExactly) {
  for (double v : {0.0, 2.0, -2.0}) {
    auto glide = ScrollAxisMotion::glide(120, v, 375);
    EXPECT_EQ(settle(glide, 0, 1000), 375);
  }
  auto animated = ScrollAxisMotion::animate(0, 600, 300);
  animated.step(150, 0, 1000);
  EXPECT_NEAR(animated.position(), 300, 1e-9);
  animated.step(150, 0, 1000);
  EXPECT_TRUE(animated.isResting());
  EXPECT_EQ(animated.position(), 600);
}

}  // namespace
}  // namespace ui
