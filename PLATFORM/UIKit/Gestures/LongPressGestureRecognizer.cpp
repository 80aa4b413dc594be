#include "UIKit/Gestures/LongPressGestureRecognizer.h"

#include "Foundation/WeakSelf.h"

#include <cmath>

namespace ui {

void LongPressGestureRecognizer::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void LongPressGestureRecognizer::touchesBegan(const TouchSet&, const TouchEvent&) {
  if (state() != State::Possible) return;
  size_t fingers = activeTouches().size();
  if (fingers > size_t(numberOfTouchesRequired())) {
    stopTimer();
    return setState(State::Failed);
  }
  if (fingers < size_t(numberOfTouchesRequired())) return;
  start_ = locationInView(nullptr);
  auto weak = foundation::weakSelf(this);
  timer_ = foundation::Timer::scheduledTimerWithTimeInterval(
      minimumPressDuration_, false,
      [weak](foundation::Timer&) {
        if (auto self = weak.lock()) {
          self->timer_.reset();
          self->setState(State::Began);
        }
      },
      foundation::RunLoopMode::Common);
}

void LongPressGestureRecognizer::touchesMoved(const TouchSet&, const TouchEvent&) {
  if (state() == State::Possible) {
    Point p = locationInView(nullptr);
    if (std::hypot(p.x - start_.x, p.y - start_.y) > allowableMovement_) {
      stopTimer();
      setState(State::Failed);
    }
    return;
  }
  setState(State::Changed);
}

void LongPressGestureRecognizer::touchesEnded(const TouchSet&, const TouchEvent&) {
  stopTimer();
  setState(state() == State::Possible ? State::Failed : State::Ended);
}

void LongPressGestureRecognizer::reset() {
  stopTimer();
  GestureRecognizer::reset();
}

}  // namespace ui
