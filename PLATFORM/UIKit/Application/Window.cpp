#include "UIKit/Application/Window.h"

#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TouchDispatcher.h"
#include "UIKit/Controllers/ViewController.h"

namespace ui {

Window::Window() : View(Screen::mainScreen().bounds()) {}

Window::Window(const Rect& frame) : View(frame) {}

Window::~Window() = default;

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
  if (controller == root_) return;
  auto old = std::move(root_);
  if (old) {
    if (visible_) old->beginAppearanceTransition(false, false);
    // What the old root presents leaves with it.
    old->removePresentedSilently();
    if (auto v = old->viewIfLoaded(); v && v->superview().get() == this) v->removeFromSuperview();
    if (auto covered = old->coveredSuperview_.lock(); covered.get() == this) old->coveredSuperview_.reset();
    if (visible_) old->endAppearanceTransition();
  }
  root_ = std::move(controller);
  if (!root_) return;
  auto& v = root_->view();
  v->setFrame(bounds());
  insertSubview(v, 0);
  if (visible_) {
    appear();
    applySupportedOrientation();
    Application::sharedApplication().updateStatusBarAppearance();
  }
}

void Window::appear() {
  if (!root_) return;
  root_->beginAppearanceTransition(true, false);
  layoutIfNeeded();
  root_->endAppearanceTransition();
}

std::shared_ptr<ViewController> Window::topPresentedViewController() const {
  auto top = root_;
  while (top)
    if (auto next = top->presentedViewController(); next && next != top) top = next;
    else break;
  return top;
}

void Window::makeKeyAndVisible() {
  makeVisible();
  makeKeyWindow();
}

void Window::makeKeyWindow() {
  auto& app = Application::sharedApplication();
  auto self = std::static_pointer_cast<Window>(shared_from_this());
  app.registerWindow(self);
  Window* previous = app.keyWindow();
  if (previous == this) return;
  app.setKeyWindow(self);
  if (previous) previous->resignKeyWindow();
  becomeKeyWindow();
  app.updateStatusBarAppearance();
}

void Window::makeVisible() {
  auto self = std::static_pointer_cast<Window>(shared_from_this());
  Application::sharedApplication().registerWindow(self);
  setHidden(false);
  if (visible_) return;
  visible_ = true;
  appear();
}

void Window::resignVisible() {
  if (!visible_) return;
  visible_ = false;
  if (touches_) touches_->cancelAll();
  if (root_) {
    root_->beginAppearanceTransition(false, false);
    root_->endAppearanceTransition();
  }
  setHidden(true);
  auto& app = Application::sharedApplication();
  if (app.keyWindow() == this) {
    app.setKeyWindow(nullptr);
    resignKeyWindow();
  }
}

TouchDispatcher& Window::touchDispatcher() {
  if (!touches_) touches_ = std::make_unique<TouchDispatcher>(weak_from_this());
  return *touches_;
}

bool Window::isKeyWindow() const { return Application::sharedApplication().keyWindow() == this; }

void Window::applySupportedOrientation() {
  if (!isKeyWindow() || !root_) return;
  // The topmost full-screen presentation decides; "over" styles leave the screens below in charge.
  ViewController* decider = root_.get();
  for (auto c = root_->presentedViewController(); c; c = c->presentedViewController()) {
    if (!c->isBeingDismissed() && c->modalPresentationStyle() == ModalPresentationStyle::FullScreen) decider = c.get();
    if (c->presentedViewController() == c) break;
  }
  uint32_t mask = decider->supportedInterfaceOrientations();
  InterfaceOrientation now = Screen::mainScreen().orientation();
  if (supportsOrientation(mask, now)) return;
  InterfaceOrientation preferred = decider->preferredInterfaceOrientationForPresentation();
  if (!supportsOrientation(mask, preferred)) {
    for (auto o : {InterfaceOrientation::Portrait, InterfaceOrientation::LandscapeRight,
                   InterfaceOrientation::LandscapeLeft})
      if (supportsOrientation(mask, o)) {
        preferred = o;
        break;
      }
  }
  if (supportsOrientation(mask, preferred)) Application::sharedApplication().setInterfaceOrientation(preferred);
}

void Window::layoutSubviews() {
  View::layoutSubviews();
  if (!root_) return;
  if (auto v = root_->viewIfLoaded(); v && v->superview().get() == this) v->setFrame(bounds());
  // Presentations in the window cover it whole.
  for (auto c = root_->presentedViewController(); c; c = c->presentedViewController()) {
    if (auto v = c->viewIfLoaded(); v && v->superview().get() == this) v->setFrame(bounds());
    if (c->presentedViewController() == c) break;
  }
}

}  // namespace ui
