#pragma once
// A discrete swipe: the fingers travel far enough, fast enough and straight enough in one of the
// allowed directions. Recognized on the move that completes it. Owned by its view; main thread only.

#include "UIKit/Gestures/FingerCountGestureRecognizer.h"

#include <cstdint>

namespace ui {

enum SwipeGestureRecognizerDirection : uint8_t {
  SwipeGestureRecognizerDirectionRight = 1 << 0,
  SwipeGestureRecognizerDirectionLeft = 1 << 1,
  SwipeGestureRecognizerDirectionUp = 1 << 2,
  SwipeGestureRecognizerDirectionDown = 1 << 3,
};

class SwipeGestureRecognizer : public FingerCountGestureRecognizer {
 public:
  static constexpr double kMinimumDistance = 50;
  static constexpr double kMaximumDuration = 0.5;
  // Sideways drift allowed per point of travel (about 27 degrees).
  static constexpr double kMaximumDrift = 0.5;

  using FingerCountGestureRecognizer::FingerCountGestureRecognizer;

  uint8_t direction() const { return direction_; }
  void setDirection(uint8_t d) { direction_ = d; }

 protected:
  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;

 private:
  uint8_t direction_ = SwipeGestureRecognizerDirectionRight;
  Point start_;
  double startTime_ = 0;
};

}  // namespace ui
