#include "UIKit/Gestures/SwipeGestureRecognizer.h"

#include <cmath>

namespace ui {

void SwipeGestureRecognizer::touchesBegan(const TouchSet&, const TouchEvent& event) {
  size_t fingers = activeTouches().size();
  if (fingers > size_t(numberOfTouchesRequired())) return setState(State::Failed);
  // The clock and the start point run from the moment all required fingers are down.
  if (fingers == size_t(numberOfTouchesRequired())) {
    start_ = locationInView(nullptr);
    startTime_ = event.timestamp();
  }
}

void SwipeGestureRecognizer::touchesMoved(const TouchSet&, const TouchEvent& event) {
  if (activeTouches().size() != size_t(numberOfTouchesRequired())) return;
  if (event.timestamp() - startTime_ > kMaximumDuration) return setState(State::Failed);
  Point p = locationInView(nullptr);
  double dx = p.x - start_.x, dy = p.y - start_.y;
  struct Axis {
    uint8_t bit;
    double along, across;
  };
  const Axis axes[] = {{SwipeGestureRecognizerDirectionRight, dx, dy},
                       {SwipeGestureRecognizerDirectionLeft, -dx, dy},
                       {SwipeGestureRecognizerDirectionUp, -dy, dx},
                       {SwipeGestureRecognizerDirectionDown, dy, dx}};
  bool stillPossible = false;
  for (const Axis& a : axes) {
    if (!(direction_ & a.bit)) continue;
    bool straight = std::fabs(a.across) <= a.along * kMaximumDrift;
    if (straight && a.along >= kMinimumDistance) return setState(State::Ended);
    // Early on, anything roughly along an allowed direction may still become a swipe.
    if (a.along > 0 && std::fabs(a.across) <= a.along) stillPossible = true;
  }
  if (!stillPossible && std::hypot(dx, dy) > 10) setState(State::Failed);
}

void SwipeGestureRecognizer::touchesEnded(const TouchSet&, const TouchEvent&) { setState(State::Failed); }

}  // namespace ui
