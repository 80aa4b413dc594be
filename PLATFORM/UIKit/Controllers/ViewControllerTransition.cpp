#include "UIKit/Controllers/ViewControllerTransition.h"

#include "Foundation/Dispatch.h"

namespace ui {

TransitionContext::TransitionContext(TransitionKind kind, bool animated, ViewPtr container,
                                     std::shared_ptr<ViewController> from, std::shared_ptr<ViewController> to,
                                     std::function<void(bool)> finish)
    : kind_(kind),
      animated_(animated),
      container_(std::move(container)),
      from_(std::move(from)),
      to_(std::move(to)),
      finish_(std::move(finish)) {}

void TransitionContext::completeTransition(bool didComplete) {
  if (completed_) return;
  completed_ = true;
  // Drop what we hold once done, so a finished transition keeps no controller alive.
  auto finish = std::move(finish_);
  finish_ = nullptr;
  if (finish) finish(didComplete);
  from_.reset();
  to_.reset();
  container_.reset();
}

namespace detail {

void runTransition(const std::shared_ptr<TransitionContext>& context,
                   const std::shared_ptr<ViewControllerAnimatedTransitioning>& animator) {
  if (animator) {
    animator->animateTransition(context);
    return;
  }
  if (!context->isAnimated()) {
    context->completeTransition(true);
    return;
  }
  // The default slide is not animated yet: the change lands on the next turn, as it would
  // when an animation ends, so callers already see the asynchronous shape.
  dispatch::main().async([context] { context->completeTransition(true); });
}

}  // namespace detail
}  // namespace ui
