#include "UIKit/Gestures/TapGestureRecognizer.h"

#include "Foundation/WeakSelf.h"

#include <algorithm>
#include <cmath>

namespace ui {

void TapGestureRecognizer::touchesBegan(const TouchSet& touches, const TouchEvent&) {
  if (nextTapTimer_) {
    nextTapTimer_->invalidate();
    nextTapTimer_.reset();
  }
  for (auto& t : touches) {
    Point p = t->locationInWindow();
    if (taps_ > 0 && touchDistance(p, firstTap_) > kMultiTapDistance) return setState(State::Failed);
    if (taps_ == 0 && downAt_.empty()) firstTap_ = p;
    downAt_.push_back({t.get(), p});
  }
  mostFingers_ = std::max(mostFingers_, activeTouches().size());
  if (mostFingers_ > size_t(numberOfTouchesRequired())) setState(State::Failed);
}

void TapGestureRecognizer::touchesMoved(const TouchSet& touches, const TouchEvent&) {
  for (auto& t : touches) {
    auto it = std::find_if(downAt_.begin(), downAt_.end(), [&](auto& e) { return e.first == t.get(); });
    if (it != downAt_.end() && touchDistance(t->locationInWindow(), it->second) > kMovementSlop)
      return setState(State::Failed);
  }
}

void TapGestureRecognizer::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
  touchesMoved(touches, event);
  if (state() != State::Possible || !activeTouches().empty()) return;
  if (mostFingers_ != size_t(numberOfTouchesRequired())) return setState(State::Failed);
  ++taps_;
  mostFingers_ = 0;
  downAt_.clear();
  if (taps_ >= tapsRequired_) return setState(State::Ended);
  // Wait for the next tap; the timer runs in every loop mode so a scrolling screen does not stall it.
  auto weak = foundation::weakSelf(this);
  nextTapTimer_ = foundation::Timer::scheduledTimerWithTimeInterval(
      kMultiTapInterval, false,
      [weak](foundation::Timer&) {
        if (auto self = weak.lock()) {
          self->nextTapTimer_.reset();
          self->setState(State::Failed);
        }
      },
      foundation::RunLoopMode::Common);
}

void TapGestureRecognizer::reset() {
  if (nextTapTimer_) nextTapTimer_->invalidate();
  nextTapTimer_.reset();
  taps_ = 0;
  mostFingers_ = 0;
  downAt_.clear();
  GestureRecognizer::reset();
}

}  // namespace ui
