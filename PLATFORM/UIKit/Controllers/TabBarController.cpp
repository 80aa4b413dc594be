#include "UIKit/Controllers/TabBarController.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Views/ContainerView.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/TabBarItem.h"
#include "UIKit/Application/Window.h"

#include <algorithm>

namespace ui {

TabBarController::TabBarController() = default;

TabBarController::~TabBarController() {
  // The view may outlive us (someone else holds it): it must not call back.
  if (auto v = viewIfLoaded())
    if (auto* content = dynamic_cast<ContainerView*>(v.get())) content->setLayoutCallback(nullptr);
}

// Tabs -------------------------------------------------------------------------------------------

ViewControllerPtr TabBarController::selectedViewController() const {
  auto& list = viewControllers();
  return selected_ && *selected_ < list.size() ? list[*selected_] : nullptr;
}

void TabBarController::setViewControllers(std::vector<ViewControllerPtr> controllers, bool /*animated*/) {
  std::erase(controllers, nullptr);
  std::vector<ViewControllerPtr> unique;
  for (auto& c : controllers)
    if (std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);

  ViewControllerPtr previous = selectedViewController();
  std::vector<ViewControllerPtr> old = viewControllers();
  for (auto& c : old) {
    if (std::find(unique.begin(), unique.end(), c) != unique.end()) continue;
    c->willMoveToParentViewController(nullptr);
    if (c == previous) {
      if (appearanceState() == AppearanceState::Appeared || appearanceState() == AppearanceState::Appearing) {
        c->beginAppearanceTransition(false, false);
        if (auto v = c->viewIfLoaded()) v->removeFromSuperview();
        c->endAppearanceTransition();
      } else if (auto v = c->viewIfLoaded()) {
        v->removeFromSuperview();
      }
    }
    c->removeFromParentViewController();
  }
  for (auto& c : unique)
    if (c->parentViewController() != this) {
      addChildViewController(c);
      c->didMoveToParentViewController(this);
    }
  orderChildren(unique);

  auto kept = std::find(unique.begin(), unique.end(), previous);
  if (unique.empty()) selected_.reset();
  else selected_ = kept != unique.end() ? size_t(kept - unique.begin()) : 0;
  refreshBarItems();
  ViewControllerPtr stillShown = kept != unique.end() ? previous : nullptr;
  showSelected(stillShown);
}

void TabBarController::setSelectedIndex(size_t index) {
  if (index >= viewControllers().size() || selected_ == index) return;
  ViewControllerPtr previous = selectedViewController();
  selected_ = index;
  if (bar_) bar_->setSelectedIndex(selected_);
  showSelected(previous);
}

void TabBarController::setSelectedViewController(const ViewControllerPtr& controller) {
  auto& list = viewControllers();
  auto it = std::find(list.begin(), list.end(), controller);
  if (it != list.end()) setSelectedIndex(size_t(it - list.begin()));
}

void TabBarController::userSelectedTab(size_t index) {
  auto& list = viewControllers();
  if (index >= list.size()) return;
  ViewControllerPtr target = list[index];
  auto delegate = delegate_.lock();
  if (delegate && !delegate->shouldSelectViewController(*this, *target)) return;
  if (selected_ == index) {
    // Tapping the shown tab again takes its stack back to the first screen.
    if (auto* nav = dynamic_cast<NavigationController*>(target.get())) nav->popToRootViewController(true);
  } else {
    setSelectedIndex(index);
  }
  if (delegate) delegate->didSelectViewController(*this, *target);
}

void TabBarController::showSelected(const ViewControllerPtr& previous) {
  ViewControllerPtr next = selectedViewController();
  if (!isViewLoaded() || previous == next) {
    refreshBarHidden();
    return;
  }
  bool onScreen = appearanceState() == AppearanceState::Appeared || appearanceState() == AppearanceState::Appearing;
  bool appeared = appearanceState() == AppearanceState::Appeared;
  if (previous && onScreen) previous->beginAppearanceTransition(false, false);
  if (next) {
    auto& v = next->view();
    v->setFrame(view()->bounds());
    view()->insertSubviewBelow(v, *tabBar());
    if (onScreen) next->beginAppearanceTransition(true, false);
  }
  // Going back to the tab just left is the common switch: its pictures (up to kAwayPictureBytes)
  // stay decoded meanwhile, so its return draws them without decoding them again. A tab further
  // away lets them go.
  arrivingPictures_ = awayTab_.lock() == next ? std::move(awayPictures_) : Pictures{};
  awayPictures_.clear();
  awayTab_.reset();
  if (previous)
    if (auto v = previous->viewIfLoaded(); v && v->superview() == view()) {
      awayPictures_ = DecodedImageCache::shared().drawnNow(kAwayPictureBytes);
      awayTab_ = previous;
      v->removeFromSuperview();
    }
  refreshBarHidden();
  view()->layoutIfNeeded();
  Application::sharedApplication().updateStatusBarAppearance();
  // While we are still appearing our own end call finishes the child's.
  if (appeared) {
    if (previous) previous->endAppearanceTransition();
    if (next) next->endAppearanceTransition();
  } else if (previous && onScreen) {
    previous->endAppearanceTransition();
  }
}

// Bar ------------------------------------------------------------------------------------------

const std::shared_ptr<TabBar>& TabBarController::tabBar() {
  if (!bar_) {
    bar_ = TabBar::create();
    auto weak = foundation::weakSelf(this);
    bar_->setSelectionHandler([weak](size_t index) {
      if (auto tab = weak.lock()) tab->userSelectedTab(index);
    });
    refreshBarItems();
  }
  return bar_;
}

void TabBarController::refreshBarItems() {
  if (!bar_) return;
  std::vector<std::shared_ptr<TabBarItem>> items;
  for (auto& c : viewControllers()) items.push_back(c->tabBarItem());
  bar_->setItems(std::move(items));
  bar_->setSelectedIndex(selected_);
}

void TabBarController::childTabBarItemChanged(ViewController&) { refreshBarItems(); }

void TabBarController::setTabBarHiddenByChild(const NavigationController& child, bool hidden) {
  if (selectedViewController().get() != &child) return;
  applyBarHidden(hidden);
}

void TabBarController::applyBarHidden(bool hidden) {
  if (bar_) bar_->setHidden(hidden);
  // An opaque bar's room goes to the content while it is hidden.
  if (auto v = viewIfLoaded()) v->setNeedsLayout();
}

void TabBarController::refreshBarHidden() {
  bool hidden = false;
  if (auto* nav = dynamic_cast<NavigationController*>(selectedViewController().get())) {
    auto& stack = nav->viewControllers();
    for (size_t i = 1; i < stack.size(); ++i) hidden = hidden || stack[i]->hidesBottomBarWhenPushed();
  }
  applyBarHidden(hidden);
}

void TabBarController::loadView() {
  auto content = std::make_shared<ContainerView>(Screen::mainScreen().bounds());
  content->setLayoutCallback([this] { layoutContent(); });
  setView(content);
  content->addSubview(tabBar());
  if (auto selected = selectedViewController()) {
    auto& v = selected->view();
    v->setFrame(content->bounds());
    content->insertSubview(v, 0);
  }
  refreshBarHidden();
}

void TabBarController::layoutContent() {
  auto v = viewIfLoaded();
  if (!v || !bar_) return;
  Rect b = v->bounds();
  Size barSize = bar_->sizeThatFits(b.size);
  bar_->setFrame({0, b.size.height - barSize.height, b.size.width, barSize.height});
  Rect content = b;
  if (!bar_->isTranslucent() && !bar_->isHidden()) content.size.height -= barSize.height;
  auto selected = selectedViewController();
  auto sv = selected ? selected->viewIfLoaded() : nullptr;
  if (!sv || sv->superview() != v) return;
  sv->setFrame(content);
  ScrollView::safeAreaDidChangeInTree(*sv);
  // The bar stays above the selected screen, but not above what the application laid over both
  // (a launch page covers the bar).
  const auto& children = v->subviews();
  const auto at = [&](const View& child) {
    return std::find_if(children.begin(), children.end(), [&](const ViewPtr& p) { return p.get() == &child; });
  };
  if (at(*bar_) < at(*sv)) v->insertSubviewAbove(bar_, *sv);
}

std::vector<ViewControllerPtr> TabBarController::appearanceChildren() const {
  if (auto selected = selectedViewController()) return {selected};
  return {};
}

void TabBarController::clipSafeRectForChild(const ViewController&, Rect& safe) const {
  if (!bar_ || bar_->isHidden() || !bar_->window()) return;
  double barTop = bar_->convertRectTo(bar_->bounds(), nullptr).minY();
  if (barTop < safe.maxY()) safe.size.height = std::max(0.0, barTop - safe.minY());
}

}  // namespace ui
