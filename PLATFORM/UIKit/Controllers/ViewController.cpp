#include "UIKit/Controllers/ViewController.h"

#include "Foundation/Assert.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Views/MainThreadCheck.h"
#include "UIKit/Views/TabBarItem.h"
#include "UIKit/Application/Window.h"

#include <algorithm>

namespace ui {

ViewController::ViewController() = default;

ViewController::~ViewController() {
  for (auto& child : children_) child->setParent(nullptr);
  if (presented_) presented_->presenting_.reset();
}

// View ------------------------------------------------------------------------------------

const ViewPtr& ViewController::view() {
  if (!view_ && !loadingView_) {
    loadingView_ = true;
    loadView();
    if (!view_) setView(std::make_shared<View>(Screen::mainScreen().bounds()));
    loadingView_ = false;
    viewDidLoad();
  }
  OV_ASSERT(view_, "a view controller's view can not be read while it loads");
  return view_;
}

void ViewController::setView(ViewPtr view) {
  UI_ASSERT_MAIN_THREAD();
  if (view == view_) return;
  if (view_) view_->controller_.reset();
  view_ = std::move(view);
  if (view_) view_->controller_ = weak_from_this();
}

void ViewController::loadView() { setView(std::make_shared<View>(Screen::mainScreen().bounds())); }

// Appearance --------------------------------------------------------------------------------

std::vector<ViewControllerPtr> ViewController::appearanceChildren() const {
  std::vector<ViewControllerPtr> list;
  if (!shouldAutomaticallyForwardAppearanceMethods() || !view_) return list;
  for (auto& child : children_)
    if (child->view_ && child->view_->isDescendantOf(*view_)) list.push_back(child);
  return list;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
  UI_ASSERT_MAIN_THREAD();
  if (appearing) {
    if (appearance_ == AppearanceState::Appearing || appearance_ == AppearanceState::Appeared) return;
    loadViewIfNeeded();
    appearance_ = AppearanceState::Appearing;
    appearanceAnimated_ = animated;
    viewWillAppear(animated);
  } else {
    if (appearance_ == AppearanceState::Disappearing || appearance_ == AppearanceState::Disappeared) return;
    appearance_ = AppearanceState::Disappearing;
    appearanceAnimated_ = animated;
    viewWillDisappear(animated);
  }
  for (auto& child : appearanceChildren()) child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
  bool animated = appearanceAnimated_;
  if (appearance_ == AppearanceState::Appearing) {
    appearance_ = AppearanceState::Appeared;
    viewDidAppear(animated);
  } else if (appearance_ == AppearanceState::Disappearing) {
    appearance_ = AppearanceState::Disappeared;
    viewDidDisappear(animated);
  } else {
    return;
  }
  // Children moving the same way as we did end with us (those we forwarded to, or that joined
  // while we were on the way).
  AppearanceState moving =
      appearance_ == AppearanceState::Appeared ? AppearanceState::Appearing : AppearanceState::Disappearing;
  for (auto& child : std::vector<ViewControllerPtr>(children_))
    if (child->appearance_ == moving) child->endAppearanceTransition();
}

void ViewController::rootViewMovedToWindow() {
  ViewController* parent = parentViewController();
  if (!parent || !parent->shouldAutomaticallyForwardAppearanceMethods() || !view_) return;
  bool inWindow = view_->window() != nullptr;
  bool shown = appearance_ == AppearanceState::Appearing || appearance_ == AppearanceState::Appeared;
  if (inWindow && !shown) {
    if (parent->appearance_ == AppearanceState::Appearing) {
      beginAppearanceTransition(true, false);
    } else if (parent->appearance_ == AppearanceState::Appeared) {
      beginAppearanceTransition(true, false);
      endAppearanceTransition();
    }
  } else if (!inWindow && appearance_ == AppearanceState::Appeared) {
    beginAppearanceTransition(false, false);
    endAppearanceTransition();
  }
}

// Title and bar items -------------------------------------------------------------------------

void ViewController::setTitle(std::optional<std::string> title) {
  UI_ASSERT_MAIN_THREAD();
  title_ = title;
  navigationItem()->setTitle(title);
  if (tabBarItem_) tabBarItem_->setTitle(title.value_or(""));
}

const std::shared_ptr<NavigationItem>& ViewController::navigationItem() {
  if (!navigationItem_) navigationItem_ = std::make_shared<NavigationItem>();
  return navigationItem_;
}

const std::shared_ptr<TabBarItem>& ViewController::tabBarItem() {
  if (!tabBarItem_) {
    tabBarItem_ = std::make_shared<TabBarItem>();
    if (title_) tabBarItem_->setTitle(*title_);
  }
  return tabBarItem_;
}

void ViewController::setTabBarItem(std::shared_ptr<TabBarItem> item) {
  UI_ASSERT_MAIN_THREAD();
  tabBarItem_ = std::move(item);
  if (auto* parent = parentViewController()) parent->childTabBarItemChanged(*this);
}

// Children ------------------------------------------------------------------------------------

void ViewController::addChildViewController(ViewControllerPtr child) {
  UI_ASSERT_MAIN_THREAD();
  OV_ASSERT(child, "child view controller can not be nil");
  OV_ASSERT(child.get() != this, "a view controller can not be its own child");
  if (child->parentViewController() == this) return;
  if (child->parentViewController()) child->removeFromParentViewController();
  child->willMoveToParentViewController(this);
  children_.push_back(child);
  child->setParent(this);
}

ViewController* ViewController::parentViewController() const {
  if (adoptingParent_) {
    parent_ = adoptingParent_->weak_from_this();
    if (parent_.expired()) return adoptingParent_;  // still inside the parent's constructor
    adoptingParent_ = nullptr;
  }
  return parent_.lock().get();
}

void ViewController::setParent(ViewController* parent) {
  parent_.reset();
  adoptingParent_ = nullptr;
  if (!parent) return;
  parent_ = parent->weak_from_this();
  if (parent_.expired()) adoptingParent_ = parent;
}

void ViewController::removeFromParentViewController() {
  UI_ASSERT_MAIN_THREAD();
  ViewController* parent = parentViewController();
  if (!parent) return;
  auto keep = shared_from_this();
  parent->detachChild(*this);
  didMoveToParentViewController(nullptr);
}

void ViewController::detachChild(ViewController& child) {
  std::erase_if(children_, [&](auto& c) { return c.get() == &child; });
  child.setParent(nullptr);
}

void ViewController::removeChildKeepingParent(ViewController& child) {
  std::erase_if(children_, [&](auto& c) { return c.get() == &child; });
}

void ViewController::orderChildren(const std::vector<ViewControllerPtr>& order) {
  OV_ASSERT(order.size() == children_.size() &&
                std::is_permutation(order.begin(), order.end(), children_.begin(), children_.end()),
            "children can only be reordered");
  children_ = order;
}

NavigationController* ViewController::navigationController() const {
  for (ViewController* p = parentViewController(); p; p = p->parentViewController())
    if (auto* nav = dynamic_cast<NavigationController*>(p)) return nav;
  return nullptr;
}

TabBarController* ViewController::tabBarController() const {
  for (ViewController* p = parentViewController(); p; p = p->parentViewController())
    if (auto* tab = dynamic_cast<TabBarController*>(p)) return tab;
  return nullptr;
}

// Orientation and status bar --------------------------------------------------------------------

void ViewController::setNeedsStatusBarAppearanceUpdate() { Application::sharedApplication().updateStatusBarAppearance(); }

// Safe area -------------------------------------------------------------------------------------

EdgeInsets ViewController::safeAreaInsets() const {
  if (!view_) return {};
  Window* window = view_->window();
  if (!window) return {};
  Rect frame = view_->convertRectTo(view_->bounds(), nullptr);
  Rect safe = window->bounds().inset(Screen::mainScreen().safeAreaInsets());
  for (const ViewController* c = this; auto* parent = c->parentViewController(); c = parent)
    parent->clipSafeRectForChild(*c, safe);
  return {std::max(0.0, safe.minY() - frame.minY()), std::max(0.0, safe.minX() - frame.minX()),
          std::max(0.0, frame.maxY() - safe.maxY()), std::max(0.0, frame.maxX() - safe.maxX())};
}

ViewController* enclosingViewController(const View& view) {
  for (const View* v = &view; v;) {
    if (auto c = v->owningViewController()) return c.get();
    auto s = v->superview();
    v = s.get();
  }
  return nullptr;
}

}  // namespace ui
