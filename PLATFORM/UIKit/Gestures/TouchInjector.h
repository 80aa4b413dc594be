#pragma once
// A synthetic finger on a view tree: sends taps, long presses, pans, swipes and pinches through a
// touch dispatcher, waiting between the steps as a hand would (a move every frame), so that
// recognizers, timers and scroll physics see real timing. Waiting is the owner's: a manual clock
// advanced by hand, or the run loop run for real. Points are in the root view's coordinates, or
// a view's centre. Owned by the host or a test; main thread only.

#include "UIKit/Drawing/Geometry.h"

#include <cstdint>
#include <functional>

namespace ui {

class TouchDispatcher;
class View;

class TouchInjector {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kTapHold = 0.05;
  using Wait = std::function<void(double seconds)>;

  // `dispatcher` must outlive the injector.
  TouchInjector(TouchDispatcher& dispatcher, Wait wait);
  ~TouchInjector();
  TouchInjector(const TouchInjector&) = delete;
  TouchInjector& operator=(const TouchInjector&) = delete;

  TouchDispatcher& dispatcher() { return *dispatcher_; }
  // Stamps touches with the time their steps add up to, from the clock's now when a gesture
  // starts, instead of when each is sent: on the real clock a busy machine runs a step late, and a
  // flick measured from those late moves would scroll a script elsewhere each time.
  void stampTouchesOnTheirSchedule();
  // The centre of `view` in root coordinates.
  static Point centerOf(const View& view);

  // Single steps ------------------------------------------------------------------------------
  void down(Point p, int64_t finger = 1);
  void move(Point p, int64_t finger = 1);
  void up(Point p, int64_t finger = 1);
  void cancel(int64_t finger = 1);
  void wait(double seconds);
  // Moves one finger in a straight line, one step per frame, over `duration`.
  void moveTo(Point from, Point to, double duration, int64_t finger = 1);

  // Gestures ------------------------------------------------------------------------------------
  // `taps` quick taps 0.1 s apart; time stops right after the last lift.
  void tap(Point p, int taps = 1);
  void tap(const View& view, int taps = 1) { tap(centerOf(view), taps); }
  void longPress(Point p, double duration = 0.8);
  void longPress(const View& view, double duration = 0.8) { longPress(centerOf(view), duration); }
  // Down at `from`, a move every frame to `to` over `duration`, then `holdBeforeLift` seconds
  // still (0 lifts with the pan's speed), then up.
  void pan(Point from, Point to, double duration = 0.3, double holdBeforeLift = 0);
  // From the centre of `view` by `by`.
  void pan(const View& view, Point by, double duration = 0.3, double holdBeforeLift = 0);
  // A quick straight flick.
  void swipe(Point from, Point to) { pan(from, to, 0.1); }
  void swipe(const View& view, Point by) { pan(view, by, 0.1); }
  // Two fingers on a horizontal line through `center`, `fromDistance` apart, spreading or
  // closing to `toDistance` over `duration`, then lifting.
  void pinch(Point center, double fromDistance, double toDistance, double duration = 0.3);
  void pinch(const View& view, double fromDistance, double toDistance, double duration = 0.3) {
    pinch(centerOf(view), fromDistance, toDistance, duration);
  }

 private:
  // Brackets one gesture: its steps keep one schedule.
  class Gesture;
  void startSchedule();

  TouchDispatcher* dispatcher_;
  Wait wait_;
  bool scheduled_ = false;
  int gestureDepth_ = 0;
  int fingersDown_ = 0;
  double scheduleTime_ = 0;
};

}  // namespace ui
