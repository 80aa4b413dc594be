#pragma once
// The base of the gesture recognizers (tap, long press, pan, pinch, swipe, screen-edge pan): a
// state machine fed with the touches that land on its view or the view's subviews, target
// closures called on each recognized step, a delegate that may veto, and failure requirements.
// A view owns its recognizers (View::addGestureRecognizer); the touch dispatcher feeds them and
// decides which of several recognizers may recognize. Held by shared_ptr; main thread only.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Gestures/Touch.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class View;
class GestureRecognizer;

// Possible until the gesture is decided. Discrete gestures (tap, swipe) go straight to Ended
// (recognized); continuous ones (long press, pan, pinch) go Began, Changed..., then Ended or
// Cancelled. Failed means the touches were not this gesture.
enum class GestureRecognizerState { Possible, Began, Changed, Ended, Cancelled, Failed };
inline constexpr GestureRecognizerState GestureRecognizerStateRecognized = GestureRecognizerState::Ended;
// Ended, Cancelled or Failed: the recognizer takes no more touches until it is reset.
inline bool isTerminal(GestureRecognizerState s) {
  return s == GestureRecognizerState::Ended || s == GestureRecognizerState::Cancelled ||
         s == GestureRecognizerState::Failed;
}
inline double touchDistance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Optional hooks; the defaults let every recognizer begin alone.
class GestureRecognizerDelegate {
 public:
  virtual ~GestureRecognizerDelegate() = default;
  virtual bool gestureRecognizerShouldBegin(GestureRecognizer&) { return true; }
  // Asked at touch-down; false keeps the touch away from the recognizer for its whole life.
  virtual bool gestureRecognizerShouldReceiveTouch(GestureRecognizer&, const Touch&) { return true; }
  // Either delegate answering yes lets the two recognize at the same time.
  virtual bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer&,
                                                                                   GestureRecognizer&) {
    return false;
  }
  // Dynamic failure requirements, in addition to requireGestureRecognizerToFail.
  virtual bool gestureRecognizerShouldRequireFailureOfGestureRecognizer(GestureRecognizer&, GestureRecognizer&) {
    return false;
  }
  virtual bool gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(GestureRecognizer&, GestureRecognizer&) {
    return false;
  }
};

// The touch dispatcher's side: it rules on each attempt to recognize and hears every change.
class GestureArbiter {
 public:
  enum class Verdict { Allow, Wait, Fail };
  virtual ~GestureArbiter() = default;
  virtual Verdict mayRecognize(GestureRecognizer& recognizer) = 0;
  virtual void stateDidChange(GestureRecognizer& recognizer, GestureRecognizerState previous) = 0;
};

class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
 public:
  using State = GestureRecognizerState;
  using Action = std::function<void(GestureRecognizer&)>;
  using ActionId = uint64_t;

  GestureRecognizer();
  explicit GestureRecognizer(Action action);
  virtual ~GestureRecognizer();
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  // Targets -----------------------------------------------------------------------------------
  // Called on Began, Changed, Ended and Cancelled (never on Failed), in the order added.
  ActionId addTarget(Action action);
  void removeTarget(ActionId id);

  // State and options -------------------------------------------------------------------------
  State state() const { return state_; }
  bool isEnabled() const { return enabled_; }
  // Disabling cancels a gesture in progress.
  void setEnabled(bool enabled);
  // The view it is attached to; null when detached.
  View* view() const { return view_; }
  // When it recognizes, the views stop receiving its touches (they get touchesCancelled).
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool c) { cancelsTouchesInView_ = c; }
  // Holds touchesBegan back from the view while this recognizer may still recognize; the view
  // hears of the touch only if it fails.
  bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
  void setDelaysTouchesBegan(bool d) { delaysTouchesBegan_ = d; }

  // Delegate and dependencies ---------------------------------------------------------------
  std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<GestureRecognizerDelegate> d) { delegate_ = std::move(d); }
  // This recognizer waits to recognize until `other` has failed, and fails if `other` recognizes.
  void requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other);
  bool requiresFailureOf(const GestureRecognizer& other) const;

  // Touches -----------------------------------------------------------------------------------
  // The centroid of its touches in `view` (null: window coordinates).
  Point locationInView(const View* view) const;
  Point locationOfTouch(size_t index, const View* view) const;
  // The fingers down now; once all have lifted, the fingers the gesture ended with.
  size_t numberOfTouches() const;
  const TouchSet& touches() const { return touches_; }

 protected:
  // Fed by the dispatcher with the recognizer's own touches among those that changed.
  virtual void touchesBegan(const TouchSet&, const TouchEvent&) {}
  virtual void touchesMoved(const TouchSet&, const TouchEvent&) {}
  virtual void touchesEnded(const TouchSet&, const TouchEvent&) {}
  virtual void touchesCancelled(const TouchSet&, const TouchEvent&);
  // Back to Possible before the next gesture; overrides stop their timers and call this.
  virtual void reset();
  // Moves the state machine; the dispatcher may turn a first recognition into Wait or Fail.
  void setState(State s);
  std::vector<TouchPtr> activeTouches() const;

 private:
  friend class View;
  friend class TouchDispatcher;
  struct Target {
    ActionId id;
    Action action;
  };
  void transition(State s);
  void receiveTouch(const TouchPtr& touch, std::weak_ptr<GestureArbiter> arbiter);
  // Re-asks the arbiter for a recognition that had to wait; no-op when none waits.
  void resolveWaiting();
  bool isWaiting() const { return waitingFor_.has_value(); }
  void forceFail();
  void resetForNextGesture();

  std::vector<Target> targets_;
  ActionId nextId_ = 1;
  State state_ = State::Possible;
  std::optional<State> waitingFor_;
  bool enabled_ = true, cancelsTouchesInView_ = true, delaysTouchesBegan_ = false;
  View* view_ = nullptr;  // the owning view; it clears this when it lets go
  std::weak_ptr<GestureRecognizerDelegate> delegate_;
  std::vector<std::weak_ptr<GestureRecognizer>> requirements_;
  std::weak_ptr<GestureArbiter> arbiter_;
  TouchSet touches_;
};

using GestureRecognizerPtr = std::shared_ptr<GestureRecognizer>;

}  // namespace ui
