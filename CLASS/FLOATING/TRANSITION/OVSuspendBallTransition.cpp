#include "FLOATING/TRANSITION/OVSuspendBallTransition.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "FLOATING/VW/OVSuspendBallView.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Animation/RoundedRectPathAnimation.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Drawing/Layer.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Views/NavigationBar.h"
#include "UIKit/Views/TabBar.h"

#include <algorithm>

namespace {

constexpr double kSquareRadius = 0.1;

bool hidesNavigationBar(const ui::ViewController* c) {
  auto* base = dynamic_cast<const OVApplicationBaseViewController*>(c);
  return base && base->zud_navigationBarHidden();
}

int64_t indexIn(const ui::View& parent, const ui::View& child) {
  const auto& list = parent.subviews();
  auto it = std::find_if(list.begin(), list.end(), [&](const ui::ViewPtr& v) { return v.get() == &child; });
  return it == list.end() ? -1 : int64_t(it - list.begin());
}

void putBack(const ui::ViewPtr& view, const ui::ViewPtr& parent, int64_t index) {
  if (!view || !parent || index < 0) return;
  view->removeFromSuperview();
  parent->insertSubview(view, std::min<size_t>(size_t(index), parent->subviews().size()));
}

std::shared_ptr<ui::ShapeLayer> blackMask(const ui::Rect& rect, double radius) {
  auto mask = std::make_shared<ui::ShapeLayer>();
  mask->setFillColor(ui::Color::black());
  mask->setPath(ui::Path::roundedRect(rect, radius));
  return mask;
}

}  // namespace

std::shared_ptr<OVSuspendBallTransition> OVSuspendBallTransition::spreadTransitionWithSuspendBallView(
    const std::shared_ptr<OVSuspendBallView>& bubble, const std::shared_ptr<ui::Window>& window) {
  auto t = std::make_shared<OVSuspendBallTransition>(0);
  t->windowView = bubble;
  t->window = window;
  return t;
}

std::shared_ptr<OVSuspendBallTransition> OVSuspendBallTransition::shrinkTransitionWithSuspendBallView(
    const std::shared_ptr<OVSuspendBallView>& bubble, const std::shared_ptr<ui::Window>& window) {
  auto t = std::make_shared<OVSuspendBallTransition>(1);
  t->windowView = bubble;
  t->window = window;
  return t;
}

OVSuspendBallTransition::OVSuspendBallTransition(uint64_t type) : transitionType_(type) {}

double OVSuspendBallTransition::transitionDuration(const ui::TransitionContext&) const { return kDuration; }

ui::Rect OVSuspendBallTransition::windowBounds() const {
  if (auto w = window.lock()) return w->bounds();
  if (ui::Window* key = ui::Application::sharedApplication().keyWindow()) return key->bounds();
  return {};
}

ui::Rect OVSuspendBallTransition::bubbleRectIn(const ui::View& view) const {
  auto bubble = windowView.lock();
  if (!bubble) return {};
  auto parent = bubble->superview();
  return view.convertRectFrom(bubble->frame(), parent.get());
}

// Preparation -----------------------------------------------------------------------------------

void OVSuspendBallTransition::animateTransition(const std::shared_ptr<ui::TransitionContext>& context) {
  transitionContext = context;
  containerView = context->containerView().shared_from_this();
  fromVC = context->fromViewController();
  toVC = context->toViewController();
  auto from = context->fromViewController();
  auto to = context->toViewController();
  isHideFromVCNavBar = hidesNavigationBar(from.get());
  isHideToVCNavBar = hidesNavigationBar(to.get());
  if (auto v = from ? from->viewIfLoaded() : nullptr) {
    fromViewOriginEnabled = v->isUserInteractionEnabled();
    v->setUserInteractionEnabled(false);
  }
  if (auto v = to ? to->viewIfLoaded() : nullptr) {
    toViewOriginEnabled = v->isUserInteractionEnabled();
    v->setUserInteractionEnabled(false);
  }
  const auto& bottomBarScreen = transitionType_ == 0 ? to : from;
  if (bottomBarScreen && bottomBarScreen->hidesBottomBarWhenPushed()) {
    ui::TabBarController* tabs = to ? to->tabBarController() : nullptr;
    if (!tabs && from) tabs = from->tabBarController();
    if (tabs) {
      const auto& bar = tabs->tabBar();
      if (auto parent = bar->superview()) {
        tabBar = bar;
        tabBarSuperView = parent;
        tabBarIndex = indexIn(*parent, *bar);
      }
    }
  }
  // Both bars are remembered where they stand before anything moves, to go back there.
  rememberNavigationBar();
  if (transitionType_ == 0) spreadAnimation();
  else shrinkAnimation();
}

void OVSuspendBallTransition::rememberNavigationBar() {
  auto to = toVC.lock();
  ui::NavigationController* nav = to ? to->navigationController() : nullptr;
  if (!nav) return;
  const auto& bar = nav->navigationBar();
  if (auto parent = bar->superview()) {
    navBar = bar;
    navBarSuperView = parent;
    navBarIndex = indexIn(*parent, *bar);
  }
}

// Spread ----------------------------------------------------------------------------------------

void OVSuspendBallTransition::spreadAnimation() {
  auto container = containerView.lock();
  auto from = fromVC.lock(), to = toVC.lock();
  if (!container || !to) {
    transitionCompletion();
    return;
  }
  const ui::ViewPtr& toView = to->view();
  if (isHideToVCNavBar) toView->setFrame(windowBounds());
  const ui::Rect b = bubbleRectIn(*toView);
  const double r = b.size.width * 0.5;
  if (auto bubble = windowView.lock()) bubble->setAlpha(0);
  auto mask = blackMask(b, r);
  toView->setMaskLayer(mask);
  auto cover = std::make_shared<ui::View>(windowBounds());
  cover->setBackgroundColor(ui::Color::black());
  cover->setAlpha(0);
  bgView = cover;
  if (auto v = from ? from->viewIfLoaded() : nullptr) container->addSubview(v);
  auto bar = tabBar.lock();
  if (bar) container->addSubview(bar);
  container->addSubview(cover);
  container->addSubview(toView);
  if (auto nb = navBar.lock(); nb && isHideToVCNavBar) container->insertSubviewBelow(nb, *cover);
  ui::Rect barEnd;
  if (bar) {
    bar->removeAllAnimations();
    ui::Rect f = bar->frame();
    f.origin.x = 0;
    bar->setFrame(f);
    barEnd = f;
    if (!isHideToVCNavBar) barEnd.origin.x = windowBounds().size.width;
  }
  const ui::Rect bounds = toView->bounds();
  maskAnimation_ = ui::RoundedRectPathAnimation::start(
      mask, {{b, r}, {bounds, r}, {bounds, kSquareRadius}}, {0, 0.8, 1},
      {ui::AnimationCurve::EaseOut, ui::AnimationCurve::Linear}, kDuration);
  auto self = shared_from_this();
  ui::animate(kDuration, 0, ui::AnimationOptionCurveEaseOut, [&] {
    cover->setAlpha(1);
    if (bar) bar->setFrame(barEnd);
  }, [self](bool) { self->transitionCompletion(); });
}

// Shrink ----------------------------------------------------------------------------------------

void OVSuspendBallTransition::shrinkAnimation() {
  auto container = containerView.lock();
  auto from = fromVC.lock(), to = toVC.lock();
  if (!container || !from) {
    transitionCompletion();
    return;
  }
  auto bar = tabBar.lock();
  if (bar) bar->setAlpha(0);
  auto cover = std::make_shared<ui::View>(windowBounds());
  cover->setBackgroundColor(ui::Color::black());
  cover->setAlpha(1);
  bgView = cover;
  if (auto v = to ? to->viewIfLoaded() : nullptr) container->addSubview(v);
  if (bar) container->addSubview(bar);
  container->addSubview(cover);
  if (auto nb = navBar.lock(); nb && isHideFromVCNavBar) container->insertSubviewBelow(nb, *cover);
  if (bar) {
    bar->removeAllAnimations();
    ui::Rect f = bar->frame();
    f.origin.x = 0;
    bar->setFrame(f);
  }
  const ui::ViewPtr& fromView = from->view();
  const ui::Rect b = bubbleRectIn(*fromView);
  const double r = b.size.width * 0.5;
  const ui::Rect bounds = fromView->bounds();
  auto mask = blackMask(bounds, kSquareRadius);
  fromView->setMaskLayer(mask);
  container->addSubview(fromView);
  maskAnimation_ = ui::RoundedRectPathAnimation::start(
      mask, {{bounds, kSquareRadius}, {bounds, r}, {b, r}}, {0, 0.2, 1},
      {ui::AnimationCurve::Linear, ui::AnimationCurve::EaseOut}, kDuration);
  auto self = shared_from_this();
  ui::animate(kDuration, 0, ui::AnimationOptionCurveLinear, [&] { cover->setAlpha(0); },
              [self](bool) { self->transitionCompletion(); });
}

// Completion ------------------------------------------------------------------------------------

void OVSuspendBallTransition::transitionCompletion() {
  if (isTransitionCompletion) return;
  isTransitionCompletion = true;
  if (auto v = fromVC.lock() ? fromVC.lock()->viewIfLoaded() : nullptr) v->setUserInteractionEnabled(fromViewOriginEnabled);
  if (auto v = toVC.lock() ? toVC.lock()->viewIfLoaded() : nullptr) v->setUserInteractionEnabled(toViewOriginEnabled);
  if (transitionType_ == 0) spreadTransitionComnpletion();
  else shrinkTransitionCompletion();
}

void OVSuspendBallTransition::spreadTransitionComnpletion() {
  if (auto cover = bgView.lock()) cover->removeFromSuperview();
  auto to = toVC.lock();
  auto container = containerView.lock();
  if (to && container) {
    container->addSubview(to->view());
    to->view()->setMaskLayer(nullptr);
  }
  // The bars go back last, so they stand where they stood, above the screens.
  putBack(tabBar.lock(), tabBarSuperView.lock(), tabBarIndex);
  putBack(navBar.lock(), navBarSuperView.lock(), navBarIndex);
  if (maskAnimation_) maskAnimation_->stop();
  if (auto context = std::move(transitionContext)) context->completeTransition(true);
}

void OVSuspendBallTransition::shrinkTransitionCompletion() {
  putBack(tabBar.lock(), tabBarSuperView.lock(), tabBarIndex);
  putBack(navBar.lock(), navBarSuperView.lock(), navBarIndex);
  auto self = shared_from_this();
  auto bubble = windowView.lock();
  auto from = fromVC.lock();
  ui::ViewPtr fromView = from ? from->viewIfLoaded() : nullptr;
  ui::animate(kFadeDuration, [&] {
    if (bubble) bubble->setAlpha(1);
    if (fromView) fromView->setAlpha(0);
  }, [self, fromView](bool) {
    if (auto cover = self->bgView.lock()) cover->removeFromSuperview();
    if (fromView) {
      fromView->removeFromSuperview();
      fromView->setAlpha(1);
      fromView->setMaskLayer(nullptr);
    }
    if (self->maskAnimation_) self->maskAnimation_->stop();
    if (auto context = std::move(self->transitionContext)) context->completeTransition(true);
    if (auto bar = self->tabBar.lock()) bar->setAlpha(1);
  });
}
