#pragma once
// A continuous two-finger pinch: Began once the distance between the fingers has changed past a
// small slop, then Changed with the scale (current distance over the starting one, resettable)
// and its velocity; Ended when a finger lifts. Owned by its view; main thread only.

#include "UIKit/Gestures/GestureRecognizer.h"

namespace ui {

class PinchGestureRecognizer : public GestureRecognizer {
 public:
  static constexpr double kSlop = 8;

  using GestureRecognizer::GestureRecognizer;

  double scale() const { return scale_; }
  // Makes the current finger distance count as `scale` (handlers reset it to 1 for deltas).
  void setScale(double scale);
  // Scale per second over the last two moves.
  double velocity() const { return velocity_; }

 protected:
  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  void reset() override;

 private:
  double spread() const;

  double scale_ = 1, velocity_ = 0;
  double startSpread_ = 0;  // finger distance when two went down
  double baseSpread_ = 0, baseScale_ = 1;
  double lastTime_ = 0;
};

}  // namespace ui
