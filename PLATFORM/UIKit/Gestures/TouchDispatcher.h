#pragma once
// Turns raw pointer input on one view tree (the window, or any root view in tests) into touches:
// hit tests once at touch-down, feeds the gesture recognizers of the hit view and its ancestors
// (hit view first), then the hit view itself through its touches calls, and arbitrates among the
// recognizers: one that recognizes fails the others it may not share the touch with, cancels the
// views' touches when it asks to, and waits for the recognizers it requires to fail. Owned by its
// window (or a test); main thread only.

#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Gestures/Touch.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {

class View;

class TouchDispatcher {
 public:
  // Second taps this soon after the first lift, about this near, count as one more tap.
  static constexpr double kMultiTapInterval = 0.35;
  static constexpr double kMultiTapDistance = 45;

  explicit TouchDispatcher(std::weak_ptr<View> root);
  ~TouchDispatcher();
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  // Raw input: `pointer` names a finger (any number; a pinch uses two), `point` is in the root's
  // coordinates. Input for an unknown pointer (a move without a down) is ignored, as is a second
  // down of a pointer that is already down; a down at a non-finite point is dropped and a move
  // to one keeps the finger where it was.
  void pointerDown(int64_t pointer, Point point);
  void pointerMove(int64_t pointer, Point point);
  void pointerUp(int64_t pointer, Point point);
  void pointerCancel(int64_t pointer);
  // Cancels every finger (the system took the screen: an alert, the app went to background).
  void cancelAll();

  // The fingers down now.
  TouchSet activeTouches() const;

  // Where touches take their timestamps from; empty for the process clock.
  void setTouchClock(std::function<double()> clock);

 private:
  class Arena;
  std::shared_ptr<Arena> arena_;
};

}  // namespace ui
