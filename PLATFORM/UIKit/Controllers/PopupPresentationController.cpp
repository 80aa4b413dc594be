#include "UIKit/Controllers/PopupPresentationController.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Text/Keyboard.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

#include <algorithm>

namespace ui {

// Lays out and animates the presenter's own presentation and dismissal.
class PopupPresentationController::Animator : public ViewControllerAnimatedTransitioning {
 public:
  explicit Animator(PopupPresentationController& owner) : owner_(&owner) {}

  double transitionDuration(const TransitionContext& context) const override {
    if (owner_->transition_ == PopupTransition::ScaleFade) return kScaleFadeDuration;
    return context.kind() == TransitionKind::Dismiss ? kFadeOutDuration : kFadeInDuration;
  }

  void animateTransition(const std::shared_ptr<TransitionContext>& context) override {
    auto& popup = *owner_->popupView_;
    auto& dimming = *owner_->dimming_;
    const double duration = context->isAnimated() ? transitionDuration(*context) : 0;
    const Rect rest = owner_->restingFrameOfPopup();
    const bool slides = owner_->transition_ == PopupTransition::Fade && owner_->style_ == PopupStyle::Sheet;
    const double startScale = owner_->transition_ == PopupTransition::ScaleFade ? 0.1 : 0.5;
    const double below = owner_->view()->bounds().height();
    auto done = [context](bool) { context->completeTransition(true); };

    if (context->kind() == TransitionKind::Present) {
      performWithoutAnimation([&] {
        dimming.setAlpha(0);
        popup.setAlpha(slides ? 1 : 0);
        if (slides) {
          popup.setFrame({{rest.origin.x, below}, rest.size});
        } else {
          popup.setTransform(AffineTransform::scale(startScale, startScale));
        }
      });
      animate(duration, 0, AnimationOptionCurveEaseOut, [&] {
        dimming.setAlpha(kDimmingAlpha);
        popup.setAlpha(1);
        popup.setTransform(AffineTransform::identity());
        popup.setFrame(rest);
      }, done);
      return;
    }
    animate(duration, 0, AnimationOptionCurveEaseIn, [&] {
      dimming.setAlpha(0);
      if (slides) {
        popup.setFrame({{popup.frame().origin.x, below}, popup.frame().size});
      } else {
        popup.setAlpha(0);
      }
    }, done);
  }

 private:
  PopupPresentationController* owner_;  // the presenter owns its animator
};

PopupPresentationController::PopupPresentationController(ViewPtr popupView, PopupStyle style,
                                                         PopupTransition transition)
    : popupView_(std::move(popupView)), style_(style), transition_(transition) {
  setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
  setTransitionAnimator(std::make_shared<Animator>(*this));
  auto& center = foundation::NotificationCenter::defaultCenter();
  keyboardShow_ = center.addObserver(UIKeyboardWillShowNotification,
                                     [this](const foundation::Notification& n) { keyboardChanged(n, true); });
  keyboardHide_ = center.addObserver(UIKeyboardWillHideNotification,
                                     [this](const foundation::Notification& n) { keyboardChanged(n, false); });
}

PopupPresentationController::~PopupPresentationController() = default;

void PopupPresentationController::setSideMargin(PopupStyle style, double margin) {
  (style == PopupStyle::Alert ? alertMargin_ : sheetMargin_) = margin;
  if (isViewLoaded()) view()->setNeedsLayout();
}

void PopupPresentationController::loadView() {
  ViewController::loadView();
  auto root = view();
  root->setBackgroundColor(Color::clear());
  dimming_ = std::make_shared<View>(root->bounds());
  dimming_->setBackgroundColor(Color::black());
  dimming_->setAlpha(kDimmingAlpha);
  auto weak = foundation::weakSelf(this);
  dimming_->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
    if (auto self = weak.lock()) self->backgroundTapped();
  }));
  root->addSubview(dimming_);
  if (popupView_) {
    popupView_->removeFromSuperview();
    root->addSubview(popupView_);
  }
}

Rect PopupPresentationController::restingFrameOfPopup() const {
  if (!popupView_ || !isViewLoaded()) return {};
  const Rect bounds = viewIfLoaded()->bounds();
  const double margin = sideMargin(style_);
  const double width = std::max(0.0, bounds.width() - 2 * margin);
  const double height = popupView_->bounds().height();
  if (style_ == PopupStyle::Sheet) return {{margin, bounds.height() - height}, {width, height}};
  double y = (bounds.height() - height) / 2 - keyboardLift_;
  return {{margin, y}, {width, height}};
}

void PopupPresentationController::viewDidLayoutSubviews() {
  dimming_->setFrame(view()->bounds());
  if (!popupView_ || popupView_->hasAnimations()) return;
  popupView_->setFrame(restingFrameOfPopup());
}

void PopupPresentationController::viewDidDisappear(bool) {
  dismissing_ = false;
  if (auto action = didHideAction) action(popupView_);
}

void PopupPresentationController::backgroundTapped() {
  if (dismissOnBackgroundTap) dismissPopup();
}

void PopupPresentationController::dismissPopup(std::function<void()> completion) {
  if (dismissing_ || !presentingViewController()) return;
  dismissing_ = true;
  auto self = std::static_pointer_cast<PopupPresentationController>(shared_from_this());
  dismissViewController(true, [self, completion = std::move(completion)] {
    if (auto action = self->dismissCompleteAction) action();
    if (completion) completion();
  });
}

std::shared_ptr<PopupPresentationController> PopupPresentationController::containing(const View& view) {
  for (const View* v = &view; v; v = v->superview().get()) {
    if (auto owner = std::dynamic_pointer_cast<PopupPresentationController>(v->owningViewController())) return owner;
  }
  return nullptr;
}

bool PopupPresentationController::dismissPopupContainingView(const View& view) {
  auto owner = containing(view);
  if (!owner || !owner->presentingViewController()) return false;
  owner->dismissPopup();
  return true;
}

void PopupPresentationController::keyboardChanged(const foundation::Notification& n, bool showing) {
  if (style_ != PopupStyle::Alert || !isViewLoaded() || !popupView_) return;
  double lift = 0;
  if (showing) {
    if (auto end = Keyboard::frameEnd(n)) {
      const Rect bounds = view()->bounds();
      const double height = popupView_->bounds().height();
      const double bottom = (bounds.height() + height) / 2;
      lift = std::max(0.0, bottom - end->minY() + 10);
      lift = std::min(lift, std::max(0.0, (bounds.height() - height) / 2));
    }
  }
  if (lift == keyboardLift_) return;
  keyboardLift_ = lift;
  const double duration = Keyboard::animationDuration(n).value_or(Keyboard::kAnimationDuration);
  animate(duration, [this] { popupView_->setFrame(restingFrameOfPopup()); });
}

}  // namespace ui
