#include "UIKit/Gestures/TouchDispatcher.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Gestures/Touch.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Application/Window.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ui {
namespace {

// Records the touch calls it receives, optionally passing them on like any view.
class TouchLog : public View {
 public:
  TouchLog(std::string name, std::vector<std::string>& log, const Rect& frame)
      : View(frame), name_(std::move(name)), log_(log) {}
  void touchesBegan(const TouchSet& t, const TouchEvent& e) override {
    if (note("began", t)) View::touchesBegan(t, e);
  }
  void touchesMoved(const TouchSet& t, const TouchEvent& e) override {
    if (note("moved", t)) View::touchesMoved(t, e);
  }
  void touchesEnded(const TouchSet& t, const TouchEvent& e) override {
    if (note("ended", t)) View::touchesEnded(t, e);
  }
  void touchesCancelled(const TouchSet& t, const TouchEvent& e) override {
    if (note("cancelled", t)) View::touchesCancelled(t, e);
  }
  bool forwards = false;
  int lastTapCount = 0;

 private:
  bool note(const char* what, const TouchSet& t) {
    log_.push_back(name_ + " " + what);
    lastTapCount = t.front()->tapCount();
    return forwards;
  }
  std::string name_;
  std::vector<std::string>& log_;
};

class TouchDispatcherTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  testsupport::TouchDriver finger{window, clock()};
  std::vector<std::string> log;

  // A logging view "v" at the window's top left, 300 points square.
  std::shared_ptr<TouchLog> loggedView() {
    auto view = std::make_shared<TouchLog>("v", log, Rect(0, 0, 300, 300));
    window->addSubview(view);
    return view;
  }
};

TEST_F(TouchDispatcherTest, HitTestingSkipsHiddenTransparentAndNonInteractiveViews) {
  struct Case {
    const char* name;
    std::function<void(View&)> spoil;
  } cases[] = {
      {"hidden", [](View& v) { v.setHidden(true); }},
      {"transparent", [](View& v) { v.setAlpha(0.005); }},
      {"not interactive", [](View& v) { v.setUserInteractionEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    auto back = std::make_shared<TouchLog>("back", log, Rect(0, 0, 200, 200));
    auto front = std::make_shared<TouchLog>("front", log, Rect(0, 0, 200, 200));
    window->addSubview(back);
    window->addSubview(front);
    c.spoil(*front);
    finger.tap({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"back began", "back ended"}));
    back->removeFromSuperview();
    front->removeFromSuperview();
    advance(1);
  }
}

TEST_F(TouchDispatcherTest, TouchesStayWithTheHitViewAndClimbTheResponderChain) {
  auto outer = std::make_shared<TouchLog>("outer", log, Rect(0, 0, 300, 300));
  auto inner = std::make_shared<TouchLog>("inner", log, Rect(10, 10, 50, 50));
  inner->forwards = true;
  window->addSubview(outer);
  outer->addSubview(inner);
  finger.pan({20, 20}, {250, 250}, 2 * testsupport::TouchDriver::kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"inner began", "outer began", "inner moved", "outer moved", "inner moved",
                                           "outer moved", "inner ended", "outer ended"}));
}

TEST_F(TouchDispatcherTest, AControllerHearsTouchesItsViewsLeaveAndPassesThemOn) {
  struct Dismissing : ViewController {
    std::vector<std::string>* log = nullptr;
    void touchesBegan(const TouchSet& t, const TouchEvent& e) override {
      log->push_back("controller began");
      ViewController::touchesBegan(t, e);
    }
  };
  auto controller = std::make_shared<Dismissing>();
  controller->log = &log;
  auto under = std::make_shared<TouchLog>("under", log, Rect(0, 0, 375, 812));
  window->addSubview(under);
  under->addSubview(controller->view());
  controller->view()->addSubview(std::make_shared<View>(Rect(0, 0, 100, 100)));
  finger.tap({50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"controller began", "under began", "under ended"}));
}

TEST_F(TouchDispatcherTest, QuickTapsAtOnePlaceCountUp) {
  auto view = loggedView();
  finger.tap({100, 100}, 2);
  EXPECT_EQ(view->lastTapCount, 2);
  advance(1);
  finger.tap({100, 100});
  EXPECT_EQ(view->lastTapCount, 1);
  finger.tap({250, 250});
  EXPECT_EQ(view->lastTapCount, 1);
}

TEST_F(TouchDispatcherTest, ButtonFiresOnALiftInsideAndNotAfterDraggingAway) {
  auto button = std::make_shared<Button>(Rect(100, 100, 80, 40));
  window->addSubview(button);
  std::vector<ControlEvent> events;
  button->addTarget([&](Control&, ControlEvent e) { events.push_back(e); },
                    ControlEventTouchDown | ControlEventTouchUpInside | ControlEventTouchUpOutside);
  finger.tap(*button);
  EXPECT_EQ(events, (std::vector<ControlEvent>{ControlEventTouchDown, ControlEventTouchUpInside}));
  EXPECT_FALSE(button->isHighlighted());

  events.clear();
  advance(1);
  finger.pan(testsupport::TouchDriver::centerOf(*button), {140, 400});
  EXPECT_EQ(events, (std::vector<ControlEvent>{ControlEventTouchDown, ControlEventTouchUpOutside}));

  events.clear();
  button->setEnabled(false);
  finger.tap(*button);
  EXPECT_TRUE(events.empty());
}

TEST_F(TouchDispatcherTest, AButtonKeepsItsTapFromTheRowAroundIt) {
  auto row = std::make_shared<View>(Rect(0, 0, 375, 60));
  auto button = std::make_shared<Button>(Rect(300, 10, 60, 40));
  window->addSubview(row);
  row->addSubview(button);
  int rowTaps = 0, buttonTaps = 0;
  row->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++rowTaps; }));
  button->addTarget([&](Control&, ControlEvent) { ++buttonTaps; }, ControlEventTouchUpInside);
  finger.tap(*button);
  EXPECT_EQ(buttonTaps, 1);
  EXPECT_EQ(rowTaps, 0);
  advance(1);
  finger.tap({50, 30});
  EXPECT_EQ(rowTaps, 1);
}

TEST_F(TouchDispatcherTest, ARecognizerThatBeginsCancelsTheViewsTouchesUnlessToldNot) {
  for (bool cancels : {true, false}) {
    SCOPED_TRACE(cancels);
    log.clear();
    auto view = loggedView();
    auto press = std::make_shared<LongPressGestureRecognizer>();
    press->setCancelsTouchesInView(cancels);
    view->addGestureRecognizer(press);
    finger.longPress({100, 100});
    if (cancels)
      EXPECT_EQ(log, (std::vector<std::string>{"v began", "v cancelled"}));
    else
      EXPECT_EQ(log, (std::vector<std::string>{"v began", "v ended"}));
    view->removeFromSuperview();
  }
}

TEST_F(TouchDispatcherTest, DelayedTouchesReachTheViewOnlyWhenTheRecognizerFails) {
  auto view = loggedView();
  auto press = std::make_shared<LongPressGestureRecognizer>();
  press->setDelaysTouchesBegan(true);
  view->addGestureRecognizer(press);

  finger.longPress({100, 100});
  EXPECT_TRUE(log.empty()) << "the press took the touch before the view heard of it";

  finger.tap({100, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"v began", "v ended"}));
}

TEST_F(TouchDispatcherTest, CancellingTheScreenCancelsEveryFinger) {
  auto view = loggedView();
  auto press = std::make_shared<LongPressGestureRecognizer>();
  press->setCancelsTouchesInView(false);
  std::vector<GestureRecognizerState> states;
  press->addTarget([&](GestureRecognizer& r) { states.push_back(r.state()); });
  view->addGestureRecognizer(press);
  finger.down({10, 10}, 1);
  advance(0.6);
  finger.dispatcher().cancelAll();
  EXPECT_TRUE(finger.dispatcher().activeTouches().empty());
  EXPECT_EQ(log, (std::vector<std::string>{"v began", "v cancelled"}));
  EXPECT_EQ(states, (std::vector{GestureRecognizerState::Began, GestureRecognizerState::Cancelled}));
  // Input for fingers that are gone is ignored.
  finger.up({10, 10}, 1);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TouchDispatcherTest, GarbledPositionsNeverReachTheViews) {
  auto view = loggedView();
  const double nan = std::nan("");
  finger.down({nan, 10});
  EXPECT_TRUE(finger.dispatcher().activeTouches().empty());
  finger.down({10, 10});
  finger.move({10, nan});
  ASSERT_EQ(finger.dispatcher().activeTouches().size(), 1u);
  EXPECT_EQ(finger.dispatcher().activeTouches().front()->locationInWindow(), (Point{10, 10}));
  finger.up({nan, nan});
  EXPECT_EQ(log, (std::vector<std::string>{"v began", "v moved", "v ended"}));
}

TEST_F(TouchDispatcherTest, ADispatcherWhoseRootIsGoneIgnoresInput) {
  testsupport::TouchDriver orphan{std::weak_ptr<View>(), clock()};
  orphan.tap({10, 10});
  EXPECT_TRUE(orphan.dispatcher().activeTouches().empty());
}

}  // namespace
}  // namespace ui
