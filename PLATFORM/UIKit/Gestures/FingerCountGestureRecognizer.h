#pragma once
// The part of the tap, long-press and swipe recognizers that counts fingers: how many must be down
// together for the gesture (at least one). Owned by its view; main thread only.

#include "UIKit/Gestures/GestureRecognizer.h"

namespace ui {

class FingerCountGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;

  int numberOfTouchesRequired() const { return touchesRequired_; }
  void setNumberOfTouchesRequired(int n) { touchesRequired_ = n < 1 ? 1 : n; }

 private:
  int touchesRequired_ = 1;
};

}  // namespace ui
