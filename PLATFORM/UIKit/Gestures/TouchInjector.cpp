#include "UIKit/Gestures/TouchInjector.h"

#include "Foundation/Clock.h"
#include "UIKit/Gestures/TouchDispatcher.h"
#include "UIKit/Views/View.h"

#include <algorithm>
#include <cmath>

namespace ui {

class TouchInjector::Gesture {
 public:
  explicit Gesture(TouchInjector& touches) : touches_(touches) {
    if (touches_.gestureDepth_++ == 0) touches_.startSchedule();
  }
  ~Gesture() { --touches_.gestureDepth_; }
  Gesture(const Gesture&) = delete;
  Gesture& operator=(const Gesture&) = delete;

 private:
  TouchInjector& touches_;
};

TouchInjector::TouchInjector(TouchDispatcher& dispatcher, Wait wait)
    : dispatcher_(&dispatcher), wait_(std::move(wait)) {}

TouchInjector::~TouchInjector() {
  if (scheduled_) dispatcher_->setTouchClock(nullptr);
}

void TouchInjector::stampTouchesOnTheirSchedule() {
  scheduled_ = true;
  scheduleTime_ = foundation::Clock::current().now();
  dispatcher_->setTouchClock([this] { return scheduleTime_; });
}

void TouchInjector::startSchedule() {
  // Never behind the clock at a gesture's start, never backwards.
  if (scheduled_) scheduleTime_ = std::max(scheduleTime_, foundation::Clock::current().now());
}

void TouchInjector::wait(double seconds) {
  wait_(seconds);
  if (scheduled_ && seconds > 0) scheduleTime_ += seconds;
}

Point TouchInjector::centerOf(const View& view) {
  const Rect b = view.bounds();
  return view.convertPointTo({b.midX(), b.midY()}, nullptr);
}

void TouchInjector::down(Point p, int64_t finger) {
  // A finger put down by itself, outside a gesture, starts its own schedule.
  if (gestureDepth_ == 0 && fingersDown_ == 0) startSchedule();
  ++fingersDown_;
  dispatcher_->pointerDown(finger, p);
}

void TouchInjector::move(Point p, int64_t finger) { dispatcher_->pointerMove(finger, p); }

void TouchInjector::up(Point p, int64_t finger) {
  fingersDown_ = std::max(0, fingersDown_ - 1);
  dispatcher_->pointerUp(finger, p);
}

void TouchInjector::cancel(int64_t finger) {
  fingersDown_ = std::max(0, fingersDown_ - 1);
  dispatcher_->pointerCancel(finger);
}

void TouchInjector::moveTo(Point from, Point to, double duration, int64_t finger) {
  int steps = std::max(1, int(std::lround(duration / kFrame)));
  for (int i = 1; i <= steps; ++i) {
    wait(duration / steps);
    double u = double(i) / steps;
    move({from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u}, finger);
  }
}

void TouchInjector::tap(Point p, int taps) {
  Gesture gesture(*this);
  for (int i = 0; i < taps; ++i) {
    if (i > 0) wait(0.1);
    down(p);
    wait(kTapHold);
    up(p);
  }
}

void TouchInjector::longPress(Point p, double duration) {
  Gesture gesture(*this);
  down(p);
  wait(duration);
  up(p);
}

void TouchInjector::pan(Point from, Point to, double duration, double holdBeforeLift) {
  Gesture gesture(*this);
  down(from);
  moveTo(from, to, duration);
  if (holdBeforeLift > 0) wait(holdBeforeLift);
  up(to);
}

void TouchInjector::pan(const View& view, Point by, double duration, double holdBeforeLift) {
  Point from = centerOf(view);
  pan(from, {from.x + by.x, from.y + by.y}, duration, holdBeforeLift);
}

void TouchInjector::pinch(Point center, double fromDistance, double toDistance, double duration) {
  Gesture gesture(*this);
  auto at = [&](double d, int side) { return Point{center.x + side * d / 2, center.y}; };
  down(at(fromDistance, -1), 1);
  down(at(fromDistance, 1), 2);
  int steps = std::max(1, int(std::lround(duration / kFrame)));
  for (int i = 1; i <= steps; ++i) {
    wait(duration / steps);
    double d = fromDistance + (toDistance - fromDistance) * double(i) / steps;
    move(at(d, -1), 1);
    move(at(d, 1), 2);
  }
  up(at(toDistance, -1), 1);
  up(at(toDistance, 1), 2);
}

}  // namespace ui
