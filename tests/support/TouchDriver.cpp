#include "support/TouchDriver.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

TouchDriver::TouchDriver(std::weak_ptr<ui::View> root, foundation::ManualClock& clock)
    : own_(std::make_unique<ui::TouchDispatcher>(std::move(root))), dispatcher_(own_.get()), clock_(clock) {}

TouchDriver::TouchDriver(ui::TouchDispatcher& dispatcher, foundation::ManualClock& clock)
    : dispatcher_(&dispatcher), clock_(clock) {}

ui::Point TouchDriver::centerOf(const ui::View& view) {
  const ui::Rect b = view.bounds();
  return view.convertPointTo({b.midX(), b.midY()}, nullptr);
}

void TouchDriver::down(ui::Point p, int64_t finger) { dispatcher_->pointerDown(finger, p); }

void TouchDriver::move(ui::Point p, int64_t finger) { dispatcher_->pointerMove(finger, p); }

void TouchDriver::up(ui::Point p, int64_t finger) { dispatcher_->pointerUp(finger, p); }

void TouchDriver::cancel(int64_t finger) { dispatcher_->pointerCancel(finger); }

void TouchDriver::moveTo(ui::Point from, ui::Point to, double duration, int64_t finger) {
  int steps = std::max(1, int(std::lround(duration / kFrame)));
  for (int i = 1; i <= steps; ++i) {
    wait(duration / steps);
    double u = double(i) / steps;
    move({from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u}, finger);
  }
}

void TouchDriver::tap(ui::Point p, int taps) {
  for (int i = 0; i < taps; ++i) {
    if (i > 0) wait(0.1);
    down(p);
    wait(kTapHold);
    up(p);
  }
}

void TouchDriver::longPress(ui::Point p, double duration) {
  down(p);
  wait(duration);
  up(p);
}

void TouchDriver::pan(ui::Point from, ui::Point to, double duration, double holdBeforeLift) {
  down(from);
  moveTo(from, to, duration);
  if (holdBeforeLift > 0) wait(holdBeforeLift);
  up(to);
}

void TouchDriver::pan(const ui::View& view, ui::Point by, double duration, double holdBeforeLift) {
  ui::Point from = centerOf(view);
  pan(from, {from.x + by.x, from.y + by.y}, duration, holdBeforeLift);
}

void TouchDriver::pinch(ui::Point center, double fromDistance, double toDistance, double duration) {
  auto at = [&](double d, int side) { return ui::Point{center.x + side * d / 2, center.y}; };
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

}  // namespace testsupport
