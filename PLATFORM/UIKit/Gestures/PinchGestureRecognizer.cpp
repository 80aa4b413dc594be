#include "UIKit/Gestures/PinchGestureRecognizer.h"

#include <cmath>

namespace ui {

double PinchGestureRecognizer::spread() const {
  auto fingers = activeTouches();
  if (fingers.size() < 2) return 0;
  Point a = fingers[0]->locationInWindow(), b = fingers[1]->locationInWindow();
  return touchDistance(a, b);
}

void PinchGestureRecognizer::setScale(double scale) {
  scale_ = scale;
  baseScale_ = scale;
  baseSpread_ = spread();
}

void PinchGestureRecognizer::touchesBegan(const TouchSet&, const TouchEvent& event) {
  size_t fingers = activeTouches().size();
  if (fingers > 2) {
    if (state() == State::Possible) setState(State::Failed);
    return;
  }
  if (fingers == 2 && state() == State::Possible) {
    startSpread_ = baseSpread_ = spread();
    baseScale_ = scale_ = 1;
    lastTime_ = event.timestamp();
  }
}

void PinchGestureRecognizer::touchesMoved(const TouchSet&, const TouchEvent& event) {
  double d = spread();
  if (d <= 0 || baseSpread_ <= 0) return;
  double next = baseScale_ * d / baseSpread_;
  double dt = event.timestamp() - lastTime_;
  velocity_ = dt > 0 ? (next - scale_) / dt : velocity_;
  lastTime_ = event.timestamp();
  scale_ = next;
  if (state() == State::Possible) {
    if (std::fabs(d - startSpread_) > kSlop) setState(State::Began);
    return;
  }
  setState(State::Changed);
}

void PinchGestureRecognizer::touchesEnded(const TouchSet&, const TouchEvent&) {
  if (state() == State::Began || state() == State::Changed) return setState(State::Ended);
  if (activeTouches().empty()) setState(State::Failed);
}

void PinchGestureRecognizer::reset() {
  scale_ = baseScale_ = 1;
  velocity_ = startSpread_ = baseSpread_ = 0;
  GestureRecognizer::reset();
}

}  // namespace ui
