#pragma once
// One finger on the screen (a Touch) and the event that carries a batch of finger changes
// (a TouchEvent). The touch dispatcher makes a Touch at touch-down, hit tests once, and keeps
// updating the same object until the finger lifts or is cancelled; views and gesture recognizers
// read it during the calls they receive. Locations are kept in the coordinates of the root view
// the dispatcher serves (the window). Main thread only.

#include "UIKit/Drawing/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

class View;
class GestureRecognizer;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

class Touch {
 public:
  Touch(int64_t id, std::weak_ptr<View> root, std::weak_ptr<View> view, Point location, double timestamp,
        int tapCount);
  Touch(const Touch&) = delete;
  Touch& operator=(const Touch&) = delete;

  // The pointer id of the raw input this touch follows (one per finger).
  int64_t identifier() const { return id_; }
  TouchPhase phase() const { return phase_; }
  bool isActive() const { return phase_ != TouchPhase::Ended && phase_ != TouchPhase::Cancelled; }
  // When the phase last changed, on the Clock::now() scale.
  double timestamp() const { return timestamp_; }
  // Taps in quick succession at about the same place count up: 2 on the second tap of a double tap.
  int tapCount() const { return tapCount_; }
  // The view hit at touch-down; it keeps the touch even when the finger leaves it.
  std::shared_ptr<View> view() const { return view_.lock(); }
  // The root the dispatcher serves (the window), whose coordinates locationInWindow uses.
  std::shared_ptr<View> rootView() const { return root_.lock(); }

  // Locations in `view`'s bounds; a null view means the root's (window) coordinates.
  Point locationInView(const View* view) const;
  Point previousLocationInView(const View* view) const;
  Point locationInWindow() const { return location_; }

  // The recognizers that receive this touch, fixed at touch-down (hit view first, then ancestors).
  const std::vector<std::weak_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }

 private:
  friend class TouchDispatcher;
  Point convert(Point p, const View* view) const;

  int64_t id_;
  std::weak_ptr<View> root_, view_;
  Point location_, previous_;
  double timestamp_;
  int tapCount_;
  TouchPhase phase_ = TouchPhase::Began;
  std::vector<std::weak_ptr<GestureRecognizer>> recognizers_;
};

using TouchPtr = std::shared_ptr<Touch>;
using TouchSet = std::vector<TouchPtr>;

// One delivery: the touches that changed now, among all touches currently on the screen.
class TouchEvent {
 public:
  TouchEvent(double timestamp, TouchSet all) : timestamp_(timestamp), all_(std::move(all)) {}

  double timestamp() const { return timestamp_; }
  const TouchSet& allTouches() const { return all_; }
  // The touches whose hit view is `view`.
  TouchSet touchesForView(const View& view) const;

 private:
  double timestamp_;
  TouchSet all_;
};

}  // namespace ui
