// Modal presentation of view controllers: present, dismiss and the lookups between presenter
// and presented. The rest of ViewController lives in ViewController.cpp.

#include "Foundation/Assert.h"
#include "Foundation/Log.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Views/MainThreadCheck.h"

namespace ui {

namespace {

ViewController& topAncestor(ViewController& c) {
  ViewController* top = &c;
  while (top->parentViewController()) top = top->parentViewController();
  return *top;
}

}  // namespace

const ViewController* ViewController::presentingAncestor() const {
  for (const ViewController* c = this; c; c = c->parentViewController())
    if (c->presented_) return c;
  return nullptr;
}

ViewControllerPtr ViewController::presentedViewController() const {
  const ViewController* c = presentingAncestor();
  return c ? c->presented_ : nullptr;
}

ViewController* ViewController::presentingViewController() const {
  for (const ViewController* c = this; c; c = c->parentViewController())
    if (auto presenting = c->presenting_.lock()) return presenting.get();
  return nullptr;
}

void ViewController::presentViewController(ViewControllerPtr controller, bool animated,
                                           std::function<void()> completion) {
  UI_ASSERT_MAIN_THREAD();
  OV_ASSERT(controller, "presented view controller can not be nil");
  ViewController* context = &topAncestor(*this);
  if (controller->modalStyle_ == ModalPresentationStyle::OverCurrentContext) {
    for (ViewController* c = this; c; c = c->parentViewController())
      if (c->definesContext_) {
        context = c;
        break;
      }
  }
  Window* window = context->view_ ? context->view_->window() : nullptr;
  if (context->presented_) {
    foundation::log::warn("present refused: the presenter already presents another view controller");
    return;
  }
  if (!controller->presenting_.expired() || controller->parentViewController() || controller.get() == context) {
    foundation::log::warn("present refused: the view controller is already shown");
    return;
  }
  if (!window) {
    foundation::log::warn("present refused: the presenter's view is not in a window");
    return;
  }

  ModalPresentationStyle style = controller->modalStyle_;
  auto self = context->shared_from_this();
  context->presented_ = controller;
  controller->presenting_ = self;
  controller->beingPresented_ = true;

  ViewPtr container = style == ModalPresentationStyle::OverCurrentContext ? context->view_
                                                                          : window->shared_from_this();
  // A full-screen screen that needs another orientation turns the interface before it shows.
  window->applySupportedOrientation();
  const ViewPtr& view = controller->view();
  view->setFrame(container->bounds());
  container->addSubview(view);

  bool covers = style == ModalPresentationStyle::FullScreen;
  if (covers) context->beginAppearanceTransition(false, animated);
  controller->beginAppearanceTransition(true, animated);
  container->layoutIfNeeded();

  auto finish = [self, controller, covers, completion = std::move(completion)](bool) {
    controller->beingPresented_ = false;
    if (covers && self->view_) {
      // The covered view leaves the window, as on the device; it comes back on dismissal.
      if (auto superview = self->view_->superview()) {
        auto& siblings = superview->subviews();
        self->coveredIndex_ = size_t(std::find(siblings.begin(), siblings.end(), self->view_) - siblings.begin());
        self->coveredSuperview_ = superview;
        self->view_->removeFromSuperview();
      }
      self->endAppearanceTransition();
    }
    controller->endAppearanceTransition();
    Application::sharedApplication().updateStatusBarAppearance();
    if (completion) completion();
    if (auto pending = std::move(controller->afterPresentation_)) {
      controller->afterPresentation_ = nullptr;
      pending();
    }
  };
  auto context_ = std::make_shared<TransitionContext>(TransitionKind::Present, animated, container, self, controller,
                                                      std::move(finish));
  detail::runTransition(context_, controller->animator_);
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
  UI_ASSERT_MAIN_THREAD();
  if (auto* owner = const_cast<ViewController*>(presentingAncestor())) {
    owner->dismissPresented(animated, std::move(completion));
    return;
  }
  if (ViewController* presenter = presentingViewController()) presenter->dismissPresented(animated, std::move(completion));
}

void ViewController::removePresentedSilently() {
  if (!presented_) return;
  auto presented = presented_;
  presented->removePresentedSilently();
  presented->beginAppearanceTransition(false, false);
  if (presented->view_) presented->view_->removeFromSuperview();
  presented_.reset();
  presented->presenting_.reset();
  presented->endAppearanceTransition();
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion) {
  auto presented = presented_;
  if (!presented) return;
  if (presented->beingDismissed_) {
    foundation::log::warn("dismiss ignored: the view controller is already being dismissed");
    return;
  }
  if (presented->beingPresented_) {
    // Finish showing first; the dismissal follows on its own.
    presented->afterPresentation_ = [self = shared_from_this(), animated, completion = std::move(completion)]() mutable {
      self->dismissPresented(animated, std::move(completion));
    };
    return;
  }
  // Whatever the presented controller shows above itself goes at once; only it animates.
  presented->removePresentedSilently();

  auto self = shared_from_this();
  bool covered = presented->modalStyle_ == ModalPresentationStyle::FullScreen;
  presented->beingDismissed_ = true;
  if (covered && view_ && !view_->superview()) {
    if (auto superview = coveredSuperview_.lock()) {
      superview->insertSubview(view_, std::min(coveredIndex_, superview->subviews().size()));
      view_->setFrame(superview->bounds());
    }
    coveredSuperview_.reset();
  }
  // The screen coming back may need the other orientation (a landscape screen closing).
  Window* window = presented->view_ ? presented->view_->window() : nullptr;
  if (window) window->applySupportedOrientation();
  presented->beginAppearanceTransition(false, animated);
  if (covered) beginAppearanceTransition(true, animated);
  ViewPtr container = presented->view_ ? presented->view_->superview() : nullptr;
  if (container) container->layoutIfNeeded();

  auto finish = [self, presented, covered, completion = std::move(completion)](bool) {
    if (presented->view_) presented->view_->removeFromSuperview();
    // The link goes before the did-calls, so a presenter may present again from them.
    if (self->presented_ == presented) self->presented_.reset();
    presented->presenting_.reset();
    presented->beingDismissed_ = false;
    presented->endAppearanceTransition();
    if (covered) self->endAppearanceTransition();
    Application::sharedApplication().updateStatusBarAppearance();
    if (completion) completion();
  };
  auto context = std::make_shared<TransitionContext>(TransitionKind::Dismiss, animated, container ? container : view_,
                                                     presented, self, std::move(finish));
  detail::runTransition(context, presented->animator_);
}

}  // namespace ui
