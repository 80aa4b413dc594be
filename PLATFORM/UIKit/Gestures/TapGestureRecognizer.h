#pragma once
// A discrete tap: the required number of fingers go down and lift without wandering, the
// required number of times, each next tap coming soon after the last. Recognized once on the
// final lift. Owned by its view; main thread only.

#include "UIKit/Gestures/FingerCountGestureRecognizer.h"

#include "Foundation/Timer.h"

#include <memory>
#include <utility>
#include <vector>

namespace ui {

class TapGestureRecognizer : public FingerCountGestureRecognizer {
 public:
  // A finger that moves farther than this from where it went down is not tapping.
  static constexpr double kMovementSlop = 10;
  // The longest pause between the taps of a multiple tap, and how far apart they may land.
  static constexpr double kMultiTapInterval = 0.35;
  static constexpr double kMultiTapDistance = 45;

  using FingerCountGestureRecognizer::FingerCountGestureRecognizer;

  int numberOfTapsRequired() const { return tapsRequired_; }
  void setNumberOfTapsRequired(int n) { tapsRequired_ = n < 1 ? 1 : n; }

 protected:
  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  void reset() override;

 private:
  int tapsRequired_ = 1;
  int taps_ = 0;
  size_t mostFingers_ = 0;
  Point firstTap_;
  std::vector<std::pair<const Touch*, Point>> downAt_;
  std::shared_ptr<foundation::Timer> nextTapTimer_;
};

}  // namespace ui
