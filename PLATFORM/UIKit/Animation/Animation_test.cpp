#include "UIKit/Animation/Animation.h"

#include "UIKit/Animation/AnimationTiming.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Views/View.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace ui {
namespace {

// Records each completion call, so a test sees how often it ran and with what.
struct Completions {
  std::vector<bool> calls;
  AnimationCompletion make() {
    return [this](bool finished) { calls.push_back(finished); };
  }
};

class AnimationTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 200, 200});
  std::shared_ptr<View> view = std::make_shared<View>(Rect{0, 0, 100, 100});
  void SetUp() override { root->addSubview(view); }
};

TEST_F(AnimationTest, FadeMovesThePresentationAndCompletesOnceAtTheEnd) {
  Completions done;
  animate(0.25, [&] { view->setAlpha(0); }, done.make());
  EXPECT_EQ(view->alpha(), 0);  // the model lands at once
  EXPECT_EQ(view->presentationAlpha(), 1);
  advance(0.125);
  EXPECT_NEAR(view->presentationAlpha(), 0.5, 1e-6);  // ease-in-out is symmetric about the middle
  EXPECT_TRUE(done.calls.empty());
  advance(0.125);
  EXPECT_EQ(view->presentationAlpha(), 0);
  EXPECT_EQ(done.calls, std::vector<bool>{true});
  advance(1);
  EXPECT_EQ(done.calls.size(), 1u);
  EXPECT_FALSE(view->hasAnimations());
}

TEST_F(AnimationTest, ALaterAnimationOfTheSamePropertySupersedesTheFirst) {
  Completions first, second;
  animate(1, [&] { view->setCenter({150, 50}); }, first.make());
  advance(0.5);
  Point midway = view->presentationCenter();
  animate(1, 0, AnimationOptionBeginFromCurrentState | AnimationOptionCurveLinear,
          [&] { view->setCenter({50, 150}); }, second.make());
  EXPECT_EQ(first.calls, std::vector<bool>{false});
  EXPECT_EQ(view->presentationCenter(), midway);  // begins where the first one had got to
  advance(0.5);
  EXPECT_NEAR(view->presentationCenter().y, (midway.y + 150) / 2, 1e-9);
  advance(0.5);
  EXPECT_EQ(view->presentationCenter(), (Point{50, 150}));
  EXPECT_EQ(second.calls, std::vector<bool>{true});
  EXPECT_EQ(first.calls.size(), 1u);
}

TEST_F(AnimationTest, OneCallCompletesWhenItsLastPropertyEnds) {
  Completions done;
  auto other = std::make_shared<View>(Rect{0, 0, 10, 10});
  root->addSubview(other);
  animate(0.5, [&] {
    view->setAlpha(0.5);
    other->setFrame({100, 100, 50, 50});  // centre and bounds
  }, done.make());
  // Superseding one of the three leaves the call unfinished but still pending.
  animate(0.1, [&] { other->setAlpha(0); });
  advance(0.25);
  EXPECT_TRUE(done.calls.empty());
  other->removeAllAnimations();
  EXPECT_TRUE(done.calls.empty());  // the fade still runs
  advance(0.25);
  EXPECT_EQ(done.calls, std::vector<bool>{false});  // the frame's animations were cut short
  advance(1);
  EXPECT_EQ(done.calls.size(), 1u);
  EXPECT_EQ(view->presentationAlpha(), 0.5);
}

TEST_F(AnimationTest, RemovingAnimationsShowsTheModelAndCompletesOnce) {
  Completions done;
  animate(1, [&] { view->setBackgroundColor(Color::black()); }, done.make());
  advance(0.5);
  EXPECT_NE(view->presentationBackgroundColor(), Color::black());
  view->removeAllAnimations();
  EXPECT_EQ(view->presentationBackgroundColor(), Color::black());
  EXPECT_EQ(done.calls, std::vector<bool>{false});
  view->removeAllAnimations();
  advance(1);
  EXPECT_EQ(done.calls.size(), 1u);
}

TEST_F(AnimationTest, ASpringOvershootsThenSettlesOnItsTarget) {
  Completions done;
  animateWithSpring(1, 0, 0.4, 20, 0, [&] { view->setTransform(AffineTransform::scale(2, 2)); }, done.make());
  double widest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    advance(1.0 / 60);
    widest = std::max(widest, view->presentationTransform().a);
  }
  EXPECT_GT(widest, 2.05);  // a damping ratio under 1 swings past the target
  EXPECT_EQ(view->presentationTransform(), AffineTransform::scale(2, 2));
  EXPECT_EQ(done.calls, std::vector<bool>{true});
}

TEST(AnimationTiming, SpringsSettleAndCurvesKeepTheirEnds) {
  struct Case {
    const char* name;
    AnimationTiming timing;
  };
  const Case cases[] = {
      {"under-damped", AnimationTiming::spring(0.4, 20)}, {"critically damped", AnimationTiming::spring(1, 0)},
      {"over-damped", AnimationTiming::spring(3, 0)},     {"barely damped", AnimationTiming::spring(0, 0)},
      {"ease-in-out", AnimationTiming::curve(AnimationCurve::EaseInOut)},
      {"ease-in", AnimationTiming::curve(AnimationCurve::EaseIn)},
      {"ease-out", AnimationTiming::curve(AnimationCurve::EaseOut)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.timing.progress(0, 1), 0);
    EXPECT_EQ(c.timing.progress(1, 1), 1);
    // Near the end what is left of the motion is small, so snapping to the target does not jump.
    EXPECT_NEAR(c.timing.progress(0.999, 1), 1, 0.01);
  }
  auto easeIn = AnimationTiming::curve(AnimationCurve::EaseIn);
  auto easeOut = AnimationTiming::curve(AnimationCurve::EaseOut);
  EXPECT_LT(easeIn.progress(0.3, 1), 0.3);
  EXPECT_GT(easeOut.progress(0.3, 1), 0.3);
  EXPECT_NEAR(easeIn.progress(0.3, 1) + easeOut.progress(0.7, 1), 1, 1e-6);  // mirror images
}

TEST(AnimationTiming, ABezierByControlPointsFollowsItsPoints) {
  // A late swell: almost nothing happens until the very end.
  auto late = AnimationTiming::bezier({0.95, 0.02, 1.0, 0.05});
  EXPECT_EQ(late.progress(0, 1), 0);
  EXPECT_EQ(late.progress(1, 1), 1);
  EXPECT_LT(late.progress(0.5, 1), 0.05);
  EXPECT_LT(late.progress(0.5, 1), AnimationTiming::curve(AnimationCurve::EaseIn).progress(0.5, 1));
  // The standard curves are the same Béziers.
  auto easeIn = AnimationTiming::bezier({0.42, 0, 1, 1});
  EXPECT_NEAR(easeIn.progress(0.3, 1), AnimationTiming::curve(AnimationCurve::EaseIn).progress(0.3, 1), 1e-9);
  // Control points outside the unit square in x would run time backwards; they are clamped.
  auto wild = AnimationTiming::bezier({-2, 0, 3, 1});
  EXPECT_NEAR(wild.progress(0.5, 1), 0.5, 1e-6);
}

TEST_F(AnimationTest, AKeyedAnimationRunsItsOwnTimingFunction) {
  KeyframeAnimation slide;
  slide.property = AnimatableProperty::Alpha;
  slide.values = {animationValue(0.0), animationValue(1.0)};
  slide.duration = 1;
  slide.curve = AnimationCurve::Linear;
  slide.timingFunction = TimingControlPoints{0.95, 0.02, 1.0, 0.05};
  addAnimation(*view, "fade", slide);
  advance(0.5);
  EXPECT_NEAR(view->presentationAlpha(), AnimationTiming::bezier(*slide.timingFunction).progress(0.5, 1), 1e-6);
  EXPECT_LT(view->presentationAlpha(), 0.05);
}

TEST_F(AnimationTest, WithAnimationsOffEverythingCompletesAtOnce) {
  AnimationsDisabledScope off;
  Completions block, spring, keyed, frames;
  animate(2, 1, 0, [&] { view->setAlpha(0.2); }, block.make());
  animateWithSpring(1, 0, 0.5, 0, 0, [&] { view->setCenter({10, 10}); }, spring.make());
  auto grow = [&] { view->setTransform(AffineTransform::scale(3, 3)); };
  animateKeyframes(1, 0, 0, [&] { addKeyframe(0, 1, grow); }, frames.make());
  KeyframeAnimation shake;
  shake.values = {animationValue(Point{0, 0}), animationValue(Point{10, 0})};
  shake.didStop = keyed.make();
  addAnimation(*view, "shake", shake);
  for (auto* c : {&block, &spring, &keyed, &frames}) EXPECT_EQ(c->calls, std::vector<bool>{true});
  EXPECT_FALSE(view->hasAnimations());
  EXPECT_EQ(view->presentationAlpha(), 0.2);
  EXPECT_EQ(view->presentationTransform(), AffineTransform::scale(3, 3));
}

TEST_F(AnimationTest, UnanimatedChangesInsideABlockLandAtOnce) {
  Completions done;
  animate(1, [&] {
    view->setAlpha(0);
    performWithoutAnimation([&] { view->setCenter({5, 5}); });
    animate(0, [&] { view->setBackgroundColor(Color::black()); });
  }, done.make());
  EXPECT_EQ(view->presentationCenter(), (Point{5, 5}));
  EXPECT_EQ(view->presentationBackgroundColor(), Color::black());
  EXPECT_EQ(view->presentationAlpha(), 1);
  // Nothing changed at all: the completion does not wait for the duration.
  Completions empty;
  animate(1, [] {}, empty.make());
  EXPECT_EQ(empty.calls, std::vector<bool>{true});
}

TEST_F(AnimationTest, ACompletionMayStartTheNextStepOfASequence) {
  // A toast: springs in, waits, slides out, and is removed at the very end.
  std::vector<std::string> steps;
  view->setCenter({100, -50});
  animateWithSpring(0.5, 0, 0.7, 0, 0, [&] { view->setCenter({100, 24}); }, [&](bool finished) {
    steps.push_back(finished ? "shown" : "cut");
    animate(0.25, 2, 0, [&] { view->setCenter({100, -50}); }, [&](bool finished) {
      steps.push_back(finished ? "hidden" : "cut");
      view->removeFromSuperview();
    });
  });
  advance(0.5);
  EXPECT_EQ(steps, std::vector<std::string>{"shown"});
  EXPECT_EQ(view->presentationCenter(), (Point{100, 24}));  // held through the delay
  advance(2.25);
  EXPECT_EQ(steps, (std::vector<std::string>{"shown", "hidden"}));
  EXPECT_EQ(view->superview(), nullptr);
  advance(1);
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(AnimationTest, ADelayedAnimationHoldsItsStartUntilItBegins) {
  Completions done;
  animate(0.5, 0.5, AnimationOptionCurveLinear, [&] { view->setAlpha(0); }, done.make());
  advance(0.4);
  EXPECT_EQ(view->presentationAlpha(), 1);
  advance(0.35);
  EXPECT_NEAR(view->presentationAlpha(), 0.5, 1e-9);
  advance(0.25);
  EXPECT_EQ(done.calls, std::vector<bool>{true});
}

TEST_F(AnimationTest, RepeatingAutoreversingAnimationRunsUntilRemoved) {
  Completions done;
  animate(1, 0, AnimationOptionRepeat | AnimationOptionAutoreverse | AnimationOptionCurveLinear,
          [&] { view->setAlpha(0); }, done.make());
  advance(0.5);
  EXPECT_NEAR(view->presentationAlpha(), 0.5, 1e-9);
  advance(1);  // on the way back
  EXPECT_NEAR(view->presentationAlpha(), 0.5, 1e-9);
  advance(0.25);
  EXPECT_NEAR(view->presentationAlpha(), 0.75, 1e-9);
  advance(100);
  EXPECT_TRUE(done.calls.empty());
  view->removeAllAnimations();
  EXPECT_EQ(done.calls, std::vector<bool>{false});
}

TEST_F(AnimationTest, KeyframesPassThroughEachValueInTurn) {
  Completions done;
  animateKeyframes(1, 0, 0, [&] {
    addKeyframe(0, 0.5, [&] { view->setCenter({150, 50}); });
    addKeyframe(0.5, 0.5, [&] { view->setCenter({150, 150}); });
  }, done.make());
  EXPECT_EQ(view->center(), (Point{150, 150}));
  advance(0.25);
  EXPECT_NEAR(view->presentationCenter().x, 100, 1e-9);
  EXPECT_NEAR(view->presentationCenter().y, 50, 1e-9);
  advance(0.5);
  EXPECT_NEAR(view->presentationCenter().x, 150, 1e-9);
  EXPECT_NEAR(view->presentationCenter().y, 100, 1e-9);
  EXPECT_TRUE(done.calls.empty());
  advance(0.25);
  EXPECT_EQ(done.calls, std::vector<bool>{true});
}

TEST_F(AnimationTest, KeyedAnimationShowsOverTheModelAndReportsItsStop) {
  Completions shake, width;
  // A sideways shake through five points, as forms flag a wrong value.
  KeyframeAnimation move;
  move.property = AnimatableProperty::Center;
  Point p = view->center();
  for (double dx : {0.0, -10.0, 10.0, -10.0, 0.0}) move.values.push_back(animationValue(Point{p.x + dx, p.y}));
  move.duration = 0.4;
  move.didStop = shake.make();
  addAnimation(*view, "position", move);
  advance(0.05);
  EXPECT_NEAR(view->presentationCenter().x, p.x - 5, 1e-9);
  EXPECT_EQ(view->center(), p);  // keyed animations leave the model alone

  KeyframeAnimation shrink;
  shrink.property = AnimatableProperty::Bounds;
  shrink.values = {animationValue(Rect{0, 0, 100, 100}), animationValue(Rect{0, 0, 40, 100})};
  shrink.duration = 0.2;
  shrink.fillsForwards = true;
  shrink.didStop = width.make();
  addAnimation(*view, "bounds.size.width", shrink);
  advance(0.35);
  EXPECT_EQ(shake.calls, std::vector<bool>{true});
  EXPECT_EQ(width.calls, std::vector<bool>{true});
  EXPECT_EQ(view->presentationCenter(), p);                     // over: back to the model
  EXPECT_EQ(view->presentationBounds().size.width, 40);         // kept after its end
  EXPECT_TRUE(hasAnimation(*view, "bounds.size.width"));
  removeAnimation(*view, "bounds.size.width");
  EXPECT_EQ(view->presentationBounds().size.width, 100);
  EXPECT_EQ(width.calls.size(), 1u);  // its stop was reported already

  // Re-adding under a key stops the one it replaces.
  Completions replaced;
  move.didStop = replaced.make();
  addAnimation(*view, "position", move);
  addAnimation(*view, "position", move);
  EXPECT_EQ(replaced.calls, std::vector<bool>{false});
}

TEST_F(AnimationTest, AViewThatGoesAwayEndsItsAnimationsUnfinished) {
  Completions done;
  std::weak_ptr<View> weak;
  {
    auto temporary = std::make_shared<View>(Rect{0, 0, 10, 10});
    weak = temporary;
    root->addSubview(temporary);
    animate(1, [&] { temporary->setAlpha(0); }, done.make());
    temporary->removeFromSuperview();
  }
  EXPECT_TRUE(weak.expired());  // the animation holds no strong reference
  advance(0);
  EXPECT_EQ(done.calls, std::vector<bool>{false});
  advance(2);
  EXPECT_EQ(done.calls.size(), 1u);
  // A new view that happens to reuse the address shows its own values.
  auto fresh = std::make_shared<View>(Rect{0, 0, 10, 10});
  EXPECT_EQ(fresh->presentationAlpha(), 1);
}

TEST_F(AnimationTest, AnimatedViewsSkipTouchesUnlessAllowed) {
  animate(1, [&] { view->setAlpha(0.5); });
  EXPECT_EQ(root->hitTest({50, 50}), root);
  view->removeAllAnimations();
  animate(1, 0, AnimationOptionAllowUserInteraction, [&] { view->setAlpha(0.6); });
  EXPECT_EQ(root->hitTest({50, 50}), view);
  advance(1);
}

TEST_F(AnimationTest, LayoutInsideTheBlockAnimatesSubviewFrames) {
  // A child pinned to the parent's width by its own layout code.
  class Parent : public View {
   public:
    using View::View;
    std::shared_ptr<View> child = std::make_shared<View>();
    void layoutSubviews() override {
      View::layoutSubviews();
      child->setFrame({0, 0, bounds().size.width, 10});
    }
  };
  auto parent = std::make_shared<Parent>(Rect{0, 0, 100, 100});
  parent->addSubview(parent->child);
  parent->layoutIfNeeded();
  animate(1, 0, AnimationOptionLayoutSubviews | AnimationOptionCurveLinear,
          [&] { parent->setBounds({0, 0, 200, 100}); });
  EXPECT_EQ(parent->child->bounds().size.width, 200);
  advance(0.5);
  EXPECT_NEAR(parent->child->presentationBounds().size.width, 150, 1e-9);
  advance(0.5);
}

TEST_F(AnimationTest, TheRendererDrawsThePresentation) {
  view->setBackgroundColor(Color::black());
  animate(1, 0, AnimationOptionCurveLinear, [&] { view->setAlpha(0); });
  advance(0.5);
  auto image = renderView(*root, 1);
  ASSERT_TRUE(image);
  double alpha = (image->pixel(50, 50) >> 24) / 255.0;
  EXPECT_NEAR(alpha, 0.5, 0.02);  // half faded, though the model is already transparent
  advance(0.5);
}

TEST_F(AnimationTest, KeyedTurnsAndSwellsSitOnTopOfTheTransform) {
  view->setTransform(AffineTransform::translation(10, 0));
  KeyframeAnimation turn;
  turn.property = AnimatableProperty::RotationZ;
  turn.values = {animationValue(0.0), animationValue(2 * std::numbers::pi)};
  turn.duration = 0.4;
  turn.repeatCount = kRepeatForever;
  addAnimation(*view, "transform.rotation.z", turn);
  KeyframeAnimation swell;
  swell.property = AnimatableProperty::Scale;
  swell.values = {animationValue(1.0), animationValue(1.1)};
  swell.fillsForwards = true;
  addAnimation(*view, "transform.scale", swell);
  advance(0.3);  // three quarters of a turn; the swell is over and kept
  AffineTransform shown = view->presentationTransform();
  AffineTransform turned = AffineTransform::rotation(1.5 * std::numbers::pi);
  AffineTransform expected = turned.concat(AffineTransform::scale(1.1, 1.1)).concat(view->transform());
  for (auto [got, want] : {std::pair{shown.a, expected.a}, {shown.b, expected.b}, {shown.tx, expected.tx}})
    EXPECT_NEAR(got, want, 1e-9);
  advance(10);  // still turning: repeats without end
  EXPECT_TRUE(hasAnimation(*view, "transform.rotation.z"));
  view->removeAllAnimations();
  EXPECT_EQ(view->presentationTransform(), AffineTransform::translation(10, 0));
}

TEST_F(AnimationTest, AShakeSwingsBothWaysAndComesBackToRest) {
  Completions done;
  view->setFrame({20, 20, 100, 100});
  shake(*view, {}, done.make());  // 5 moves of 5 points, 0.03 s each, then 0.03 s home
  std::vector<double> swings;
  for (int step = 1; step <= 6; ++step) {
    advance(0.03);
    if (step < 6) swings.push_back(view->presentationTransform().tx);
  }
  for (size_t i = 0; i < swings.size(); ++i) EXPECT_NEAR(swings[i], i % 2 == 0 ? 5 : -5, 1e-6) << i;
  EXPECT_EQ(done.calls, std::vector<bool>{true});
  EXPECT_EQ(view->presentationTransform(), AffineTransform::identity());
  EXPECT_EQ(view->frame(), (Rect{20, 20, 100, 100}));  // layout never saw it
}

}  // namespace
}  // namespace ui
