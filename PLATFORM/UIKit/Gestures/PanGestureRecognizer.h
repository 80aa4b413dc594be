#pragma once
// A continuous drag: Began once the fingers' centroid has moved past a small slop, Changed on
// every move, Ended when the fingers lift (Cancelled when they are cancelled). It reports the
// translation since the start (resettable) and the velocity over the last tenth of a second.
// Owned by its view; main thread only.

#include "UIKit/Gestures/GestureRecognizer.h"

#include <cstddef>
#include <deque>
#include <limits>

namespace ui {

class PanGestureRecognizer : public GestureRecognizer {
 public:
  static constexpr double kSlop = 10;
  // Velocity is measured over this much of the latest movement.
  static constexpr double kVelocityWindow = 0.1;

  using GestureRecognizer::GestureRecognizer;

  size_t minimumNumberOfTouches() const { return minTouches_; }
  void setMinimumNumberOfTouches(size_t n) { minTouches_ = n < 1 ? 1 : n; }
  size_t maximumNumberOfTouches() const { return maxTouches_; }
  void setMaximumNumberOfTouches(size_t n) { maxTouches_ = n; }

  // Movement of the centroid since the gesture started (or since setTranslation), in `view`'s
  // coordinates; null means window coordinates.
  Point translationInView(const View* view) const;
  void setTranslation(Point translation, const View* view);
  // Points per second in `view`'s coordinates.
  Point velocityInView(const View* view) const;

 protected:
  // Asked when the slop is passed, with the window translation; false fails the pan (a scroll
  // view that cannot move that way, an edge pan heading along its edge).
  virtual bool shouldBeginWithTranslation(Point) const { return true; }
  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  void reset() override;

 private:
  struct Sample {
    double time;
    Point location;
  };
  bool isActive() const { return state() == State::Began || state() == State::Changed; }
  // Keeps the translation continuous when fingers join or leave.
  void rebase(Point before, Point after);
  void sample(double time);

  size_t minTouches_ = 1, maxTouches_ = std::numeric_limits<size_t>::max();
  Point start_, origin_;
  std::deque<Sample> samples_;
};

}  // namespace ui
