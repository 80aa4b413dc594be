#include "UIKit/Gestures/GestureRecognizer.h"

#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Gestures/PinchGestureRecognizer.h"
#include "UIKit/Gestures/ScreenEdgePanGestureRecognizer.h"
#include "UIKit/Gestures/SwipeGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "UIKit/Application/Window.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui {
namespace {

using S = GestureRecognizerState;

class GestureTest : public testsupport::ManualClockTest {
 protected:
  GestureTest() {
    window->addSubview(view);
  }
  // Adds a recognizer of type T to `on` that records every state its targets see.
  template <class T>
  std::shared_ptr<T> add(std::vector<S>& states, const ViewPtr& on = nullptr) {
    auto r = std::make_shared<T>([&states](GestureRecognizer& g) { states.push_back(g.state()); });
    (on ? on : view)->addGestureRecognizer(r);
    return r;
  }
  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  ViewPtr view = std::make_shared<View>(Rect(0, 100, 375, 400));
  testsupport::TouchDriver finger{window, clock()};
};

struct Flags : GestureRecognizerDelegate {
  bool begin = true, receive = true, simultaneous = false;
  bool gestureRecognizerShouldBegin(GestureRecognizer&) override { return begin; }
  bool gestureRecognizerShouldReceiveTouch(GestureRecognizer&, const Touch&) override { return receive; }
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer&,
                                                                           GestureRecognizer&) override {
    return simultaneous;
  }
};

// Taps --------------------------------------------------------------------------------------------

TEST_F(GestureTest, TapRecognizesOnLiftAndFailsWhenTheFingerWanders) {
  std::vector<S> states;
  auto tap = add<TapGestureRecognizer>(states);
  Point at;
  tap->addTarget([&](GestureRecognizer& r) { at = r.locationInView(view.get()); });
  finger.tap({100, 200});
  EXPECT_EQ(states, (std::vector{S::Ended}));
  EXPECT_EQ(at, (Point{100, 100}));
  EXPECT_EQ(tap->state(), S::Possible) << "ready for the next tap";

  advance(1);
  finger.pan({100, 200}, {100, 200 + TapGestureRecognizer::kMovementSlop + 5}, 0.05);
  EXPECT_EQ(states.size(), 1u);
}

TEST_F(GestureTest, TwoFingerTapNeedsBothFingers) {
  std::vector<S> states;
  auto tap = add<TapGestureRecognizer>(states);
  tap->setNumberOfTouchesRequired(2);
  finger.tap({100, 200});
  EXPECT_TRUE(states.empty());
  advance(1);
  finger.down({100, 200}, 1);
  finger.down({150, 200}, 2);
  advance(0.05);
  finger.up({100, 200}, 1);
  finger.up({150, 200}, 2);
  EXPECT_EQ(states, (std::vector{S::Ended}));
}

TEST_F(GestureTest, SingleTapWaitsForTheDoubleTapItRequiresToFail) {
  std::vector<S> singles, doubles;
  auto single = add<TapGestureRecognizer>(singles);
  auto twice = add<TapGestureRecognizer>(doubles);
  twice->setNumberOfTapsRequired(2);
  single->requireGestureRecognizerToFail(twice);

  finger.tap({100, 200});
  EXPECT_TRUE(singles.empty()) << "the double tap may still come";
  advance(TapGestureRecognizer::kMultiTapInterval);
  EXPECT_EQ(singles, (std::vector{S::Ended}));
  EXPECT_TRUE(doubles.empty());

  singles.clear();
  advance(1);
  finger.tap({100, 200}, 2);
  EXPECT_EQ(doubles, (std::vector{S::Ended}));
  advance(1);
  EXPECT_TRUE(singles.empty());
}

TEST_F(GestureTest, TheSecondTapMustComeSoonAndNearby) {
  std::vector<S> states;
  auto twice = add<TapGestureRecognizer>(states);
  twice->setNumberOfTapsRequired(2);
  finger.tap({100, 200});
  advance(TapGestureRecognizer::kMultiTapInterval + 0.01);
  finger.tap({100, 200});
  EXPECT_TRUE(states.empty());
  advance(1);
  finger.tap({100, 200});
  advance(0.1);
  finger.tap({100 + TapGestureRecognizer::kMultiTapDistance + 10, 200});
  EXPECT_TRUE(states.empty());
}

// Long press ------------------------------------------------------------------------------------

TEST_F(GestureTest, LongPressBeginsOnceAfterTheDurationAndEndsOnce) {
  std::vector<S> states;
  auto press = add<LongPressGestureRecognizer>(states);
  finger.down({100, 200});
  advance(0.49);
  EXPECT_TRUE(states.empty());
  advance(0.02);
  EXPECT_EQ(states, (std::vector{S::Began}));
  advance(2);
  finger.moveTo({100, 200}, {140, 200}, 0.05);
  finger.up({140, 200});
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(states.front(), S::Began);
  EXPECT_EQ(states.back(), S::Ended);
  EXPECT_EQ(std::count(states.begin(), states.end(), S::Began), 1);
  EXPECT_EQ(std::count(states.begin(), states.end(), S::Ended), 1);
  EXPECT_EQ(states[1], S::Changed);
  EXPECT_EQ(press->state(), S::Possible);
}

TEST_F(GestureTest, LongPressFailsOnAnEarlyLiftOrMovementAndReportsCancellation) {
  std::vector<S> states;
  auto press = add<LongPressGestureRecognizer>(states);
  finger.tap({100, 200});
  finger.down({100, 200});
  finger.moveTo({100, 200}, {100, 200 + press->allowableMovement() + 1}, 0.1);
  advance(1);
  finger.up({100, 211});
  EXPECT_TRUE(states.empty());

  finger.down({100, 200});
  advance(0.6);
  finger.cancel();
  EXPECT_EQ(states, (std::vector{S::Began, S::Cancelled}));
}

TEST_F(GestureTest, DisablingARecognizerMidGestureCancelsIt) {
  std::vector<S> states;
  auto press = add<LongPressGestureRecognizer>(states);
  finger.down({100, 200});
  advance(0.6);
  press->setEnabled(false);
  finger.up({100, 200});
  EXPECT_EQ(states, (std::vector{S::Began, S::Cancelled}));
  press->setEnabled(true);
  finger.longPress({100, 200});
  EXPECT_EQ(states.back(), S::Ended);
}

// Pan, pinch, swipe, edge pan ------------------------------------------------------------------

TEST_F(GestureTest, PanReportsTranslationAndVelocity) {
  std::vector<S> states;
  auto pan = add<PanGestureRecognizer>(states);
  std::vector<Point> translations;
  pan->addTarget([&](GestureRecognizer&) { translations.push_back(pan->translationInView(view.get())); });
  finger.down({100, 200});
  finger.moveTo({100, 200}, {100, 300}, 0.5);  // 200 points a second
  Point v = pan->velocityInView(view.get());
  EXPECT_NEAR(v.x, 0, 1e-6);
  EXPECT_NEAR(v.y, 200, 1);
  EXPECT_EQ(translations.back(), (Point{0, 100}));
  pan->setTranslation({0, 0}, view.get());
  finger.moveTo({100, 300}, {130, 300}, 0.1);
  EXPECT_NEAR(translations.back().x, 30, 1e-9);
  EXPECT_NEAR(translations.back().y, 0, 1e-9);
  advance(0.3);  // the finger rests before it lifts
  finger.up({130, 300});
  EXPECT_EQ(states.front(), S::Began);
  EXPECT_EQ(states.back(), S::Ended);
  EXPECT_EQ(pan->velocityInView(nullptr), (Point{0, 0}));
}

// A finger whose every step runs three times late, as on a busy machine: stamped on its schedule
// a flick keeps its speed; stamped when sent, it slows to a third.
TEST_F(GestureTest, AFlickOnItsScheduleKeepsItsSpeedWhenItsStepsRunLate) {
  for (const bool scheduled : {true, false}) {
    SCOPED_TRACE(scheduled ? "on its schedule" : "when sent");
    std::vector<S> states;
    auto pan = add<PanGestureRecognizer>(states);
    TouchInjector late(window->touchDispatcher(), [this](double s) { advance(3 * s); });
    if (scheduled) late.stampTouchesOnTheirSchedule();
    Point v;
    pan->addTarget([&](GestureRecognizer&) {
      if (pan->state() == S::Changed) v = pan->velocityInView(view.get());
    });
    late.swipe({100, 450}, {100, 90});
    EXPECT_NEAR(v.y, scheduled ? -3600 : -1200, 1);
    view->removeGestureRecognizer(*pan);
    advance(1);
  }
}

TEST_F(GestureTest, PanKeepsItsTranslationWhenASecondFingerJoins) {
  std::vector<S> states;
  auto pan = add<PanGestureRecognizer>(states);
  finger.down({100, 200}, 1);
  finger.moveTo({100, 200}, {100, 250}, 0.1, 1);
  Point before = pan->translationInView(nullptr);
  finger.down({200, 400}, 2);
  EXPECT_EQ(pan->translationInView(nullptr), before);
  EXPECT_EQ(pan->numberOfTouches(), 2u);
}

TEST_F(GestureTest, PinchReportsItsScale) {
  std::vector<S> states;
  auto pinch = add<PinchGestureRecognizer>(states);
  std::vector<double> scales, velocities;
  pinch->addTarget([&](GestureRecognizer&) {
    scales.push_back(pinch->scale());
    velocities.push_back(pinch->velocity());
  });
  finger.pinch({187, 300}, 100, 200);
  EXPECT_EQ(states.front(), S::Began);
  EXPECT_EQ(states.back(), S::Ended);
  EXPECT_NEAR(scales.back(), 2.0, 1e-9);
  EXPECT_GT(velocities.back(), 0);
  states.clear();
  scales.clear();
  finger.pinch(*view, 200, 50);
  EXPECT_NEAR(scales.back(), 0.25, 1e-9);
}

TEST_F(GestureTest, SwipeRecognizesOnlyItsDirectionsWhenFastAndStraight) {
  struct Case {
    const char* name;
    uint8_t directions;
    Point to;
    double duration;
    bool recognized;
  } cases[] = {
      {"right", SwipeGestureRecognizerDirectionRight, {260, 300}, 0.1, true},
      {"left is not right", SwipeGestureRecognizerDirectionRight, {40, 300}, 0.1, false},
      {"left", SwipeGestureRecognizerDirectionLeft | SwipeGestureRecognizerDirectionUp, {40, 300}, 0.1, true},
      {"down", SwipeGestureRecognizerDirectionDown, {150, 420}, 0.1, true},
      {"too slow", SwipeGestureRecognizerDirectionRight, {260, 300}, 1.5, false},
      {"too crooked", SwipeGestureRecognizerDirectionRight, {260, 400}, 0.1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<S> states;
    auto swipe = add<SwipeGestureRecognizer>(states);
    swipe->setDirection(c.directions);
    finger.pan({150, 300}, c.to, c.duration);
    EXPECT_EQ(states == std::vector{S::Ended}, c.recognized);
    view->removeGestureRecognizer(*swipe);
    advance(1);
  }
}

TEST_F(GestureTest, EdgePanStartsOnlyAtItsEdgeAndMovingInwards) {
  std::vector<S> states;
  auto edge = add<ScreenEdgePanGestureRecognizer>(states, window);
  edge->setEdges(RectEdgeLeft);
  finger.pan({100, 300}, {250, 300});
  EXPECT_TRUE(states.empty());
  finger.pan({5, 300}, {5, 500});
  EXPECT_TRUE(states.empty()) << "along the edge is not a back swipe";
  finger.pan({5, 300}, {200, 300});
  EXPECT_EQ(states.front(), S::Began);
  EXPECT_EQ(states.back(), S::Ended);
}

// Arbitration ----------------------------------------------------------------------------------

TEST_F(GestureTest, OnlyOneOfTwoRecognizersWinsUnlessTheyMayShare) {
  for (bool share : {false, true}) {
    SCOPED_TRACE(share);
    std::vector<S> inner, outer;
    auto child = std::make_shared<View>(Rect(0, 0, 200, 200));
    view->addSubview(child);
    auto innerPan = add<PanGestureRecognizer>(inner, child);
    auto outerPan = add<PanGestureRecognizer>(outer, view);
    auto flags = std::make_shared<Flags>();
    flags->simultaneous = share;
    outerPan->setDelegate(flags);
    finger.pan({50, 150}, {150, 150});
    EXPECT_EQ(inner.back(), S::Ended) << "the touched view's recognizer moves first";
    EXPECT_EQ(outer.empty(), !share);
    child->removeFromSuperview();
    view->removeGestureRecognizer(*outerPan);
  }
}

TEST_F(GestureTest, DelegateMayStopARecognizerFromBeginningOrFromSeeingTouches) {
  std::vector<S> states;
  auto tap = add<TapGestureRecognizer>(states);
  auto flags = std::make_shared<Flags>();
  tap->setDelegate(flags);
  flags->begin = false;
  finger.tap({100, 200});
  EXPECT_TRUE(states.empty());
  advance(1);
  flags->begin = true;
  flags->receive = false;
  finger.tap({100, 200});
  EXPECT_TRUE(states.empty());
  EXPECT_TRUE(tap->touches().empty());
  advance(1);
  flags->receive = true;
  finger.tap({100, 200});
  EXPECT_EQ(states, (std::vector{S::Ended}));
}

TEST_F(GestureTest, LongPressOutranksATapOnTheSameView) {
  std::vector<S> taps, presses;
  add<TapGestureRecognizer>(taps);
  add<LongPressGestureRecognizer>(presses);
  finger.longPress({100, 200}, 1);
  EXPECT_EQ(presses.back(), S::Ended);
  EXPECT_TRUE(taps.empty());
  finger.tap({100, 200});
  EXPECT_EQ(taps, (std::vector{S::Ended}));
}

TEST_F(GestureTest, ARemovedRecognizerGetsNoTouchesAndOutlivingItsViewIsHarmless) {
  std::vector<S> states;
  auto tap = add<TapGestureRecognizer>(states);
  view->removeGestureRecognizer(*tap);
  EXPECT_EQ(tap->view(), nullptr);
  finger.tap({100, 200});
  EXPECT_TRUE(states.empty());

  auto other = std::make_shared<View>();
  auto kept = std::make_shared<TapGestureRecognizer>();
  other->addGestureRecognizer(kept);
  other.reset();
  EXPECT_EQ(kept->view(), nullptr);
}

}  // namespace
}  // namespace ui
