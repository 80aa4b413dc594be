#pragma once
// How a controller change (push, pop, present, dismiss) is carried out on screen. The container
// sets up the views and the appearance calls, then hands a TransitionContext to an animator: the
// presented controller's own (popups bring one that lays out and animates their view) or the
// default one, and finishes when the animator calls completeTransition. Main thread only.

#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

namespace ui {

class ViewController;

enum class TransitionKind { Push, Pop, Present, Dismiss };

class TransitionContext {
 public:
  TransitionContext(TransitionKind kind, bool animated, ViewPtr container, std::shared_ptr<ViewController> from,
                    std::shared_ptr<ViewController> to, std::function<void(bool)> finish);
  TransitionContext(const TransitionContext&) = delete;
  TransitionContext& operator=(const TransitionContext&) = delete;

  TransitionKind kind() const { return kind_; }
  bool isAnimated() const { return animated_; }
  // The view in which the transition happens; the incoming view is already in it, with its
  // final frame (an animator may move it for the start and back).
  View& containerView() const { return *container_; }
  const std::shared_ptr<ViewController>& fromViewController() const { return from_; }
  const std::shared_ptr<ViewController>& toViewController() const { return to_; }
  // Ends the transition (false: cancelled, the old state returns). Later calls do nothing.
  void completeTransition(bool didComplete);
  bool isCompleted() const { return completed_; }

 private:
  TransitionKind kind_;
  bool animated_;
  ViewPtr container_;
  std::shared_ptr<ViewController> from_, to_;
  std::function<void(bool)> finish_;
  bool completed_ = false;
};

// An object a presented controller supplies to lay out and animate its own presentation and
// dismissal. It keeps the context (its animation's completion holds it) and calls
// completeTransition once, now or later; until then the transition is not over.
class ViewControllerAnimatedTransitioning {
 public:
  virtual ~ViewControllerAnimatedTransitioning() = default;
  virtual double transitionDuration(const TransitionContext& context) const = 0;
  virtual void animateTransition(const std::shared_ptr<TransitionContext>& context) = 0;
};

namespace detail {
// The one place a transition runs: the animator when there is one, otherwise the default,
// which completes at once when not animated and on the next main-queue turn when animated.
void runTransition(const std::shared_ptr<TransitionContext>& context,
                   const std::shared_ptr<ViewControllerAnimatedTransitioning>& animator);
}  // namespace detail

}  // namespace ui
