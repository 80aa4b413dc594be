#pragma once
// A continuous press: Began once the fingers have stayed down, within a small movement, for the
// minimum duration on the clock; Changed as they move; Ended once when one lifts; Cancelled when
// the touches are cancelled. Owned by its view; main thread only.

#include "UIKit/Gestures/FingerCountGestureRecognizer.h"

#include "Foundation/Timer.h"

#include <memory>

namespace ui {

class LongPressGestureRecognizer : public FingerCountGestureRecognizer {
 public:
  using FingerCountGestureRecognizer::FingerCountGestureRecognizer;

  double minimumPressDuration() const { return minimumPressDuration_; }
  void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds < 0 ? 0 : seconds; }
  // How far the fingers may wander before the press begins (afterwards they move freely).
  double allowableMovement() const { return allowableMovement_; }
  void setAllowableMovement(double points) { allowableMovement_ = points; }

 protected:
  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  void reset() override;

 private:
  void stopTimer();

  double minimumPressDuration_ = 0.5;
  double allowableMovement_ = 10;
  Point start_;
  std::shared_ptr<foundation::Timer> timer_;
};

}  // namespace ui
