#include "UIKit/Controllers/NavigationController.h"

#include "Foundation/Assert.h"
#include "Foundation/Log.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Views/ContainerView.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Application/Window.h"

#include <algorithm>

namespace ui {

namespace {

NavigationController::ShouldPopItemRule& shouldPopRule() {
  static NavigationController::ShouldPopItemRule rule;
  return rule;
}

bool contains(const std::vector<ViewControllerPtr>& list, const ViewControllerPtr& c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

// Answers the bar for the controller without making the bar hold the controller.
class NavigationController::BarDelegate : public NavigationBarDelegate {
 public:
  explicit BarDelegate(std::weak_ptr<NavigationController> owner) : owner_(std::move(owner)) {}
  bool navigationBarShouldPopItem(NavigationBar& bar, NavigationItem& item) override {
    auto nav = owner_.lock();
    if (!nav) return false;
    if (auto& rule = shouldPopRule()) return rule(*nav, bar, item);
    return true;
  }
  void navigationBarDidRequestPop(NavigationBar&) override {
    if (auto nav = owner_.lock()) nav->popViewController(true);
  }

 private:
  std::weak_ptr<NavigationController> owner_;
};

struct NavigationController::Interactive {
  ViewControllerPtr outgoing, incoming;
};

NavigationController::NavigationController(ViewControllerPtr root) {
  if (root) setViewControllers({std::move(root)}, false);
}

NavigationController::~NavigationController() {
  // The view may outlive us (someone else holds it): it must not call back.
  if (auto v = viewIfLoaded())
    if (auto* content = dynamic_cast<ContainerView*>(v.get())) content->setLayoutCallback(nullptr);
}

void NavigationController::setShouldPopItemRule(ShouldPopItemRule rule) { shouldPopRule() = std::move(rule); }

// Stack ---------------------------------------------------------------------------------------

ViewControllerPtr NavigationController::topViewController() const {
  auto& list = viewControllers();
  return list.empty() ? nullptr : list.back();
}

ViewControllerPtr NavigationController::visibleViewController() const {
  auto top = topViewController();
  if (!top) return nullptr;
  // The topmost of what the top screen presents.
  ViewControllerPtr shown = top;
  while (auto next = shown->presentedViewController()) {
    if (next == shown) break;
    shown = next;
  }
  return shown;
}

void NavigationController::setViewControllers(std::vector<ViewControllerPtr> controllers, bool animated) {
  std::erase(controllers, nullptr);
  // One controller can stand in a stack once.
  std::vector<ViewControllerPtr> unique;
  for (auto& c : controllers)
    if (!contains(unique, c)) unique.push_back(c);
  bool pushing = !unique.empty() && !contains(viewControllers(), unique.back());
  changeStack(std::move(unique), animated, pushing ? TransitionKind::Push : TransitionKind::Pop);
}

void NavigationController::pushViewController(ViewControllerPtr controller, bool animated) {
  OV_ASSERT(controller, "pushed view controller can not be nil");
  if (contains(viewControllers(), controller) || dynamic_cast<TabBarController*>(controller.get())) {
    foundation::log::warn("push ignored: the view controller is already in the stack or can not be pushed");
    return;
  }
  runOrQueue([this, controller, animated, self = shared_from_this()] {
    auto next = viewControllers();
    next.push_back(controller);
    changeStack(std::move(next), animated, TransitionKind::Push);
  });
}

ViewControllerPtr NavigationController::popViewController(bool animated) {
  // The answer names what will be popped, even when a running transition delays the pop.
  auto& list = viewControllers();
  if (list.size() < 2) return nullptr;
  auto popped = list.back();
  runOrQueue([this, popped, animated, self = shared_from_this()] {
    auto next = viewControllers();
    if (next.size() < 2 || next.back() != popped) return;
    next.pop_back();
    changeStack(std::move(next), animated, TransitionKind::Pop);
  });
  return popped;
}

std::vector<ViewControllerPtr> NavigationController::popToViewController(const ViewController& controller,
                                                                         bool animated) {
  auto& list = viewControllers();
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &controller; });
  if (it == list.end()) return {};
  std::vector<ViewControllerPtr> popped(it + 1, list.end());
  if (popped.empty()) return {};
  auto target = *it;
  runOrQueue([this, target, animated, self = shared_from_this()] {
    auto next = viewControllers();
    auto at = std::find(next.begin(), next.end(), target);
    if (at == next.end() || at + 1 == next.end()) return;
    next.erase(at + 1, next.end());
    changeStack(std::move(next), animated, TransitionKind::Pop);
  });
  return popped;
}

std::vector<ViewControllerPtr> NavigationController::popToRootViewController(bool animated) {
  auto& list = viewControllers();
  if (list.empty()) return {};
  return popToViewController(*list.front(), animated);
}

void NavigationController::runOrQueue(std::function<void()> op) {
  if (transitioning_) {
    queued_.push_back(std::move(op));
    return;
  }
  op();
}

void NavigationController::transitionEnded() {
  transitioning_ = false;
  while (!transitioning_ && !queued_.empty()) {
    auto op = std::move(queued_.front());
    queued_.pop_front();
    op();
  }
}

bool NavigationController::onScreen() const {
  auto state = appearanceState();
  return isViewLoaded() && (state == AppearanceState::Appeared || state == AppearanceState::Appearing);
}

void NavigationController::changeStack(std::vector<ViewControllerPtr> next, bool animated, TransitionKind kind) {
  if (transitioning_) {
    queued_.push_back([this, next = std::move(next), animated, kind, self = shared_from_this()]() mutable {
      changeStack(std::move(next), animated, kind);
    });
    return;
  }
  const std::vector<ViewControllerPtr> previous = viewControllers();
  ViewControllerPtr outgoing = previous.empty() ? nullptr : previous.back();
  ViewControllerPtr incoming = next.empty() ? nullptr : next.back();

  std::vector<ViewControllerPtr> added, removed;
  for (auto& c : next)
    if (!contains(previous, c)) added.push_back(c);
  for (auto& c : previous)
    if (!contains(next, c)) removed.push_back(c);

  for (auto& c : removed) {
    c->willMoveToParentViewController(nullptr);
    removeChildKeepingParent(*c);
  }
  for (auto& c : added) addChildViewController(c);
  orderChildren(next);

  std::vector<std::shared_ptr<NavigationItem>> items;
  for (auto& c : next) items.push_back(c->navigationItem());
  if (bar_) bar_->setItems(std::move(items));

  // Bookkeeping once the new top is in place.
  auto settle = [this, added, removed, next] {
    for (auto& c : removed) {
      clearParent(*c);
      c->didMoveToParentViewController(nullptr);
    }
    for (auto& c : added) c->didMoveToParentViewController(this);
    updateTabBarVisibility(next);
  };

  auto delegate = delegate_.lock();
  bool visible = onScreen() && appearanceState() == AppearanceState::Appeared;
  if (outgoing == incoming || !isViewLoaded()) {
    settle();
    return;
  }
  if (!visible) {
    // Not on screen (or only about to be): swap the views without a transition.
    if (outgoing) {
      if (onScreen()) {
        outgoing->beginAppearanceTransition(false, false);
        outgoing->endAppearanceTransition();
      }
      if (auto v = outgoing->viewIfLoaded(); v && v->superview() == view()) v->removeFromSuperview();
    }
    if (incoming) {
      auto& v = incoming->view();
      v->setFrame(contentFrame());
      view()->insertSubview(v, 0);
      if (onScreen()) incoming->beginAppearanceTransition(true, false);
    }
    settle();
    return;
  }

  if (incoming) {
    auto& v = incoming->view();
    v->setFrame(contentFrame());
    if (auto out = outgoing ? outgoing->viewIfLoaded() : nullptr; out && out->superview() == view()) {
      if (kind == TransitionKind::Push) view()->insertSubviewAbove(v, *out);
      else view()->insertSubviewBelow(v, *out);
    } else {
      view()->insertSubview(v, 0);
    }
  }
  if (outgoing) outgoing->beginAppearanceTransition(false, animated);
  if (incoming) incoming->beginAppearanceTransition(true, animated);
  if (delegate && incoming) delegate->willShowViewController(*this, *incoming, animated);
  // While the old screens slide out they still decide the tab bar; a push hides it at once.
  updateTabBarVisibility(kind == TransitionKind::Push ? next : previous);
  view()->layoutIfNeeded();

  transitioning_ = true;
  auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
  auto finish = [self, outgoing, incoming, animated, settle](bool) {
    if (outgoing)
      if (auto v = outgoing->viewIfLoaded(); v && v->superview() == self->view()) v->removeFromSuperview();
    if (outgoing) outgoing->endAppearanceTransition();
    if (incoming) incoming->endAppearanceTransition();
    settle();
    Application::sharedApplication().updateStatusBarAppearance();
    if (auto d = self->delegate_.lock(); d && incoming) d->didShowViewController(*self, *incoming, animated);
    self->transitionEnded();
  };
  std::shared_ptr<ViewControllerAnimatedTransitioning> animator;
  if (delegate && animated && outgoing && incoming)
    animator = delegate->animationControllerForOperation(*this, kind, *outgoing, *incoming);
  auto context = std::make_shared<TransitionContext>(kind, animated, view(), outgoing, incoming, std::move(finish));
  detail::runTransition(context, animator);
}

// Interactive back swipe --------------------------------------------------------------------------

bool NavigationController::beginInteractivePop() {
  auto& list = viewControllers();
  if (transitioning_ || list.size() < 2 || appearanceState() != AppearanceState::Appeared) return false;
  interactive_ = std::make_unique<Interactive>(Interactive{list.back(), list[list.size() - 2]});
  transitioning_ = true;
  auto& v = interactive_->incoming->view();
  v->setFrame(contentFrame());
  if (auto out = interactive_->outgoing->viewIfLoaded()) view()->insertSubviewBelow(v, *out);
  interactive_->outgoing->beginAppearanceTransition(false, true);
  interactive_->incoming->beginAppearanceTransition(true, true);
  if (auto d = delegate_.lock()) d->willShowViewController(*this, *interactive_->incoming, true);
  view()->layoutIfNeeded();
  return true;
}

void NavigationController::updateInteractivePop(double progress) {
  if (!interactive_) return;
  progress = std::clamp(progress, 0.0, 1.0);
  double width = view()->bounds().size.width;
  if (auto v = interactive_->outgoing->viewIfLoaded()) v->setTransform(AffineTransform::translation(progress * width, 0));
  // The screen beneath follows at a third of the pace, as the platform's parallax does.
  if (auto v = interactive_->incoming->viewIfLoaded())
    v->setTransform(AffineTransform::translation(-(1 - progress) * width / 3, 0));
}

void NavigationController::finishInteractivePop() {
  if (!interactive_) return;
  auto state = std::move(interactive_);
  for (auto& c : {state->outgoing, state->incoming})
    if (auto v = c->viewIfLoaded()) v->setTransform({});
  transitioning_ = false;
  auto next = viewControllers();
  next.pop_back();
  // The views and appearance calls are already half way: finish them by hand.
  state->outgoing->willMoveToParentViewController(nullptr);
  removeChildKeepingParent(*state->outgoing);
  if (bar_) bar_->popItem();
  if (auto v = state->outgoing->viewIfLoaded()) v->removeFromSuperview();
  state->outgoing->endAppearanceTransition();
  state->incoming->endAppearanceTransition();
  clearParent(*state->outgoing);
  state->outgoing->didMoveToParentViewController(nullptr);
  updateTabBarVisibility(next);
  if (auto d = delegate_.lock()) d->didShowViewController(*this, *state->incoming, true);
  transitionEnded();
}

void NavigationController::cancelInteractivePop() {
  if (!interactive_) return;
  auto state = std::move(interactive_);
  for (auto& c : {state->outgoing, state->incoming})
    if (auto v = c->viewIfLoaded()) v->setTransform({});
  // The screen below goes back under; the top one comes back as on the device.
  state->incoming->beginAppearanceTransition(false, true);
  if (auto v = state->incoming->viewIfLoaded()) v->removeFromSuperview();
  state->incoming->endAppearanceTransition();
  state->outgoing->beginAppearanceTransition(true, true);
  state->outgoing->endAppearanceTransition();
  transitionEnded();
}

// Bar and layout ------------------------------------------------------------------------------------

const std::shared_ptr<NavigationBar>& NavigationController::navigationBar() {
  if (!bar_) {
    bar_ = NavigationBar::create();
    barDelegate_ = std::make_shared<BarDelegate>(foundation::weakSelf(this));
    bar_->setDelegate(barDelegate_);
    std::vector<std::shared_ptr<NavigationItem>> items;
    for (auto& c : viewControllers()) items.push_back(c->navigationItem());
    bar_->setItems(std::move(items));
    bar_->setHidden(barHidden_);
  }
  return bar_;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool /*animated*/) {
  if (hidden == barHidden_) return;
  barHidden_ = hidden;
  if (bar_) bar_->setHidden(hidden);
  if (auto v = viewIfLoaded()) {
    v->setNeedsLayout();
    v->layoutIfNeeded();
  }
}

void NavigationController::loadView() {
  auto content = std::make_shared<ContainerView>(Screen::mainScreen().bounds());
  content->setLayoutCallback([this] { layoutContent(); });
  setView(content);
  content->addSubview(navigationBar());
  if (auto self = foundation::weakSelf(this).lock()) {
    popGestureDelegate_ = std::make_shared<FullScreenPopGestureDelegate>(self);
    std::weak_ptr<NavigationController> weak = self;
    popGesture_ = std::make_shared<FullScreenPopGestureRecognizer>([weak](GestureRecognizer& r) {
      if (auto navigation = weak.lock()) driveFullScreenPop(*navigation, static_cast<PanGestureRecognizer&>(r));
    });
    popGesture_->setDelegate(popGestureDelegate_);
    content->addGestureRecognizer(popGesture_);
  }
  if (auto top = topViewController()) {
    auto& v = top->view();
    v->setFrame(contentFrame());
    content->insertSubview(v, 0);
  }
}

Rect NavigationController::contentFrame() const {
  auto v = viewIfLoaded();
  if (!v) return Screen::mainScreen().bounds();
  Rect b = v->bounds();
  if (bar_ && !barHidden_ && !bar_->isTranslucent()) {
    double top = bar_->frame().maxY();
    return {b.origin.x, b.origin.y + top, b.size.width, std::max(0.0, b.size.height - top)};
  }
  return b;
}

void NavigationController::layoutContent() {
  auto v = viewIfLoaded();
  if (!v || !bar_) return;
  // The bar sits below the status bar: the screen's top inset less where our view starts.
  double top = Screen::mainScreen().safeAreaInsets().top;
  if (v->window()) top = std::max(0.0, top - v->convertPointTo({0, 0}, nullptr).y);
  bar_->setFrame({0, top, v->bounds().size.width, kNavigationBarHeight});
  bar_->setHidden(barHidden_);
  Rect content = contentFrame();
  for (auto& c : viewControllers())
    if (auto cv = c->viewIfLoaded(); cv && cv->superview() == v) {
      cv->setFrame(content);
      // A translucent bar shown or hidden moves the safe area without moving the screen.
      ScrollView::safeAreaDidChangeInTree(*cv);
    }
  // The bar stays above the screens, but not above what was laid over the whole stack (a menu
  // dropping from the bar, a popup).
  const auto& children = v->subviews();
  const auto at = [&](const View& child) {
    return std::find_if(children.begin(), children.end(), [&](const ViewPtr& p) { return p.get() == &child; });
  };
  const View* topScreen = nullptr;
  for (auto& c : viewControllers())
    if (auto cv = c->viewIfLoaded(); cv && cv->superview() == v && (!topScreen || at(*cv) > at(*topScreen)))
      topScreen = cv.get();
  if (topScreen && at(*bar_) < at(*topScreen)) v->insertSubviewAbove(bar_, *topScreen);
  std::erase_if(overlays_, [&](const std::weak_ptr<View>& o) {
    auto overlay = o.lock();
    if (!overlay || overlay->superview() != v) return true;
    v->bringSubviewToFront(*overlay);
    return false;
  });
}

void NavigationController::addOverlayView(const ViewPtr& overlay) {
  if (!overlay) return;
  auto v = view();
  if (overlay->superview() != v) {
    overlay->removeFromSuperview();
    v->addSubview(overlay);
  }
  v->bringSubviewToFront(*overlay);
  std::erase_if(overlays_, [&](const std::weak_ptr<View>& o) { return o.lock() == overlay; });
  overlays_.push_back(overlay);
}

std::vector<ViewControllerPtr> NavigationController::appearanceChildren() const {
  auto top = topViewController();
  if (!top) return {};
  return {top};
}

ViewController* NavigationController::childViewControllerForStatusBarStyle() const {
  // With its bar hidden the top screen decides; with the bar shown the bar's owner does.
  return barHidden_ ? topViewController().get() : nullptr;
}

void NavigationController::clipSafeRectForChild(const ViewController&, Rect& safe) const {
  if (!bar_ || barHidden_ || !bar_->window()) return;
  double barBottom = bar_->convertRectTo(bar_->bounds(), nullptr).maxY();
  if (barBottom > safe.minY()) {
    double bottom = safe.maxY();
    safe.origin.y = barBottom;
    safe.size.height = std::max(0.0, bottom - barBottom);
  }
}

void NavigationController::updateTabBarVisibility(const std::vector<ViewControllerPtr>& shownStack) {
  auto* tab = dynamic_cast<TabBarController*>(parentViewController());
  if (!tab) return;
  bool hides = false;
  for (size_t i = 1; i < shownStack.size(); ++i) hides = hides || shownStack[i]->hidesBottomBarWhenPushed();
  tab->setTabBarHiddenByChild(*this, hides);
}

}  // namespace ui
