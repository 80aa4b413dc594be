#include "UIKit/Animation/AnimationGroup.h"

#include "UIKit/Views/View.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace ui {
namespace {

TEST(CubicBezierPath, PointsAndTangentsFollowTheSegment) {
  const CubicBezierPath path{{0, 100}, {0, 0}, {100, 0}, {100, 100}};
  EXPECT_EQ(path.pointAt(0), (Point{0, 100}));
  EXPECT_EQ(path.pointAt(1), (Point{100, 100}));
  EXPECT_NEAR(path.pointAt(0.5).x, 50, 1e-9);
  EXPECT_NEAR(path.pointAt(0.5).y, 25, 1e-9);
  EXPECT_NEAR(path.tangentAngleAt(0), -std::numbers::pi / 2, 1e-9) << "straight up at the start";
  EXPECT_NEAR(path.tangentAngleAt(0.5), 0, 1e-9) << "rightwards at the top";
  EXPECT_NEAR(path.tangentAngleAt(1), std::numbers::pi / 2, 1e-9) << "down at the end";
  const CubicBezierPath pinned{{0, 0}, {0, 0}, {10, 10}, {10, 10}};
  EXPECT_NEAR(pinned.tangentAngleAt(0), std::numbers::pi / 4, 1e-9) << "a control on an end: the chord";
}

class AnimationGroupTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 200, 200});
  std::shared_ptr<View> view = std::make_shared<View>(Rect{90, 190, 20, 20});
  std::vector<bool> stops;
  void SetUp() override { root->addSubview(view); }

  AnimationGroup rise(bool removedOnCompletion) {
    AnimationGroup g;
    g.position = PathPositionAnimation{{{100, 200}, {50, 50}, {150, 150}, {100, 0}}, 2, AnimationCurve::Linear, true, true};
    g.animations = {{AnimatableProperty::Scale, 1.1, 0.7, 1, false}, {AnimatableProperty::Alpha, 1, 0, 2, true}};
    g.duration = 2;
    g.fillsForwards = true;
    g.removedOnCompletion = removedOnCompletion;
    g.didStop = [this](bool finished) { stops.push_back(finished); };
    return g;
  }
};

TEST_F(AnimationGroupTest, MovesAlongThePathTurnsScalesAndFadesThenStopsOnce) {
  addAnimationGroup(*view, "g", rise(false));
  const CubicBezierPath path = animationGroup(*view, "g")->position->path;
  advance(1);
  const Point half = view->presentationCenter();
  EXPECT_NEAR(half.x, path.pointAt(0.5).x, 0.5);
  EXPECT_NEAR(half.y, path.pointAt(0.5).y, 0.5);
  EXPECT_NEAR(view->presentationAlpha(), 0.5, 1e-6);
  const auto turn = view->presentationTransform();
  EXPECT_NEAR(std::atan2(turn.b, turn.a), path.tangentAngleAt(0.5), 0.05) << "turned with the tangent";
  EXPECT_TRUE(stops.empty());
  advance(1.01);
  EXPECT_EQ(stops, std::vector<bool>{true});
  EXPECT_EQ(view->presentationCenter(), (Point{100, 0})) << "filled forwards at the end";
  EXPECT_EQ(view->presentationAlpha(), 0);
  EXPECT_NE(animationGroup(*view, "g"), nullptr) << "not removed on completion";
  EXPECT_EQ(view->center(), (Point{100, 200})) << "the model never moved";
  removeAnimationGroup(*view, "g");
  EXPECT_EQ(stops, std::vector<bool>{true}) << "an ended group reports no second stop";
  EXPECT_EQ(view->presentationAlpha(), 1);
  EXPECT_EQ(animationGroup(*view, "g"), nullptr);
}

TEST_F(AnimationGroupTest, RemovedOnCompletionLeavesNothingAndEarlyRemovalStopsUnfinished) {
  addAnimationGroup(*view, "done", rise(true));
  advance(2.01);
  EXPECT_EQ(stops, std::vector<bool>{true});
  EXPECT_EQ(animationGroup(*view, "done"), nullptr);
  EXPECT_EQ(view->presentationCenter(), view->center());

  stops.clear();
  addAnimationGroup(*view, "early", rise(false));
  advance(0.5);
  removeAnimationGroup(*view, "early");
  EXPECT_EQ(stops, std::vector<bool>{false});
  addAnimationGroup(*view, "again", rise(false));
  addAnimationGroup(*view, "again", rise(false));
  EXPECT_EQ(stops, (std::vector<bool>{false, false})) << "a group under the same key replaces the first";
}

}  // namespace
}  // namespace ui
