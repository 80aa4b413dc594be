#pragma once
// Test support: a finger on a view tree. Sends taps, long presses, pans, swipes and pinches
// through a touch dispatcher, moving the manual clock between the steps as a hand would (a move
// every frame), so recognizers, timers and scroll physics see real timing. Points are in the
// root view's coordinates, or a view's centre. Main thread only.

#include "Foundation/ManualClock.h"
#include "UIKit/TouchDispatcher.h"
#include "UIKit/View.h"

#include <cstdint>
#include <memory>

namespace testsupport {

class TouchDriver {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kTapHold = 0.05;

  // Drives `root` through a dispatcher of its own.
  TouchDriver(std::weak_ptr<ui::View> root, foundation::ManualClock& clock);
  // Drives through an existing dispatcher (a window's).
  TouchDriver(ui::TouchDispatcher& dispatcher, foundation::ManualClock& clock);
  TouchDriver(const TouchDriver&) = delete;
  TouchDriver& operator=(const TouchDriver&) = delete;

  ui::TouchDispatcher& dispatcher() { return *dispatcher_; }
  // The centre of `view` in root coordinates.
  static ui::Point centerOf(const ui::View& view);

  // Single steps ------------------------------------------------------------------------------
  void down(ui::Point p, int64_t finger = 1);
  void move(ui::Point p, int64_t finger = 1);
  void up(ui::Point p, int64_t finger = 1);
  void cancel(int64_t finger = 1);
  void wait(double seconds) { clock_.advance(seconds); }
  // Moves one finger in a straight line, one step per frame, over `duration`.
  void moveTo(ui::Point from, ui::Point to, double duration, int64_t finger = 1);

  // Gestures ------------------------------------------------------------------------------------
  // `taps` quick taps 0.1 s apart; the clock stops right after the last lift.
  void tap(ui::Point p, int taps = 1);
  void tap(const ui::View& view, int taps = 1) { tap(centerOf(view), taps); }
  void longPress(ui::Point p, double duration = 0.8);
  void longPress(const ui::View& view, double duration = 0.8) { longPress(centerOf(view), duration); }
  // Down at `from`, a move every frame to `to` over `duration`, then `holdBeforeLift` seconds
  // still (0 lifts with the pan's speed), then up.
  void pan(ui::Point from, ui::Point to, double duration = 0.3, double holdBeforeLift = 0);
  // From the centre of `view` by `by`.
  void pan(const ui::View& view, ui::Point by, double duration = 0.3, double holdBeforeLift = 0);
  // A quick straight flick.
  void swipe(ui::Point from, ui::Point to) { pan(from, to, 0.1); }
  void swipe(const ui::View& view, ui::Point by) { pan(view, by, 0.1); }
  // Two fingers on a horizontal line through `center`, `fromDistance` apart, spreading or
  // closing to `toDistance` over `duration`, then lifting.
  void pinch(ui::Point center, double fromDistance, double toDistance, double duration = 0.3);
  void pinch(const ui::View& view, double fromDistance, double toDistance, double duration = 0.3) {
    pinch(centerOf(view), fromDistance, toDistance, duration);
  }

 private:
  std::unique_ptr<ui::TouchDispatcher> own_;
  ui::TouchDispatcher* dispatcher_;
  foundation::ManualClock& clock_;
};

}  // namespace testsupport
