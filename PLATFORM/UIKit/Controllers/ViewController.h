#pragma once
// A screen: it loads its view on first use, receives the appearance calls (will/did appear and
// disappear, around the layout calls) in the platform's order, carries its navigation and tab
// bar items, contains child controllers and presents others modally. Held by shared_ptr: a
// parent owns its children and a presenter owns what it presents; the back references (parent,
// presenter) are weak, so nothing forms a cycle or dangles. Main thread only.

#include "UIKit/Application/InterfaceOrientation.h"
#include "UIKit/Views/NavigationItem.h"
#include "UIKit/Views/View.h"
#include "UIKit/Controllers/ViewControllerTransition.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class NavigationController;
class TabBarController;
class TabBarItem;
class ViewController;
using ViewControllerPtr = std::shared_ptr<ViewController>;

enum class ModalPresentationStyle {
  FullScreen,          // the presenter's view leaves the window while covered
  OverFullScreen,      // over the whole window; the presenter's view stays beneath
  OverCurrentContext,  // over the nearest controller that defines a presentation context
};

class ViewController : public std::enable_shared_from_this<ViewController> {
 public:
  enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };

  ViewController();
  virtual ~ViewController();
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  // View ------------------------------------------------------------------------------------
  // Loads the view on first use: loadView, then viewDidLoad, once.
  const ViewPtr& view();
  ViewPtr viewIfLoaded() const { return view_; }
  bool isViewLoaded() const { return view_ != nullptr; }
  void loadViewIfNeeded() { view(); }
  // For loadView overrides (and screens that swap their root view).
  void setView(ViewPtr view);
  // Makes the root view; the default is a plain view the size of the main screen.
  virtual void loadView();
  virtual void viewDidLoad() {}

  // Touches ---------------------------------------------------------------------------------
  // In the responder chain between the root view and its superview: touches no view took
  // come here, and the defaults pass them on to the root view's superview.
  virtual void touchesBegan(const TouchSet& touches, const TouchEvent& event);
  virtual void touchesMoved(const TouchSet& touches, const TouchEvent& event);
  virtual void touchesEnded(const TouchSet& touches, const TouchEvent& event);
  virtual void touchesCancelled(const TouchSet& touches, const TouchEvent& event);

  // Appearance ------------------------------------------------------------------------------
  virtual void viewWillAppear(bool /*animated*/) {}
  virtual void viewDidAppear(bool /*animated*/) {}
  virtual void viewWillDisappear(bool /*animated*/) {}
  virtual void viewDidDisappear(bool /*animated*/) {}
  // Around every layout pass of the root view.
  virtual void viewWillLayoutSubviews() {}
  virtual void viewDidLayoutSubviews() {}
  AppearanceState appearanceState() const { return appearance_; }
  // Containers bracket an appearance change with these; repeated calls in the same direction
  // do nothing. They forward to appearanceChildren().
  void beginAppearanceTransition(bool appearing, bool animated);
  void endAppearanceTransition();
  // True: children whose views enter or leave the window while this one is on screen get their
  // appearance calls from that. Containers that drive their children themselves answer false.
  virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }

  // Title and bar items ---------------------------------------------------------------------
  const std::optional<std::string>& title() const { return title_; }
  // Also the navigation item's title and the tab bar item's title (when it has one).
  void setTitle(std::optional<std::string> title);
  const std::shared_ptr<NavigationItem>& navigationItem();
  const std::shared_ptr<TabBarItem>& tabBarItem();
  void setTabBarItem(std::shared_ptr<TabBarItem> item);
  bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
  void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }
  // Refuses the navigation's full-screen back swipe while this screen is on top.
  virtual bool interactivePopDisabled() const { return interactivePopDisabled_; }
  void setInteractivePopDisabled(bool disabled) { interactivePopDisabled_ = disabled; }

  // Children --------------------------------------------------------------------------------
  ViewController* parentViewController() const;
  const std::vector<ViewControllerPtr>& childViewControllers() const { return children_; }
  // Calls willMoveToParentViewController(this) on the child; the caller places the child's view
  // and then calls child->didMoveToParentViewController(this).
  void addChildViewController(ViewControllerPtr child);
  // Calls didMoveToParentViewController(nullptr); the caller calls willMove first.
  void removeFromParentViewController();
  virtual void willMoveToParentViewController(ViewController* /*parent*/) {}
  virtual void didMoveToParentViewController(ViewController* /*parent*/) {}
  // The nearest ancestor of that kind (this one excluded), or none.
  NavigationController* navigationController() const;
  TabBarController* tabBarController() const;

  // Presentation ----------------------------------------------------------------------------
  // Presents `controller` over the presentation context (the root of this controller's
  // ancestors, or for OverCurrentContext the nearest that defines one). Refused, with a log
  // line and no completion, when that context already presents something, when `controller`
  // is already shown somewhere, or when this controller is not in a window.
  void presentViewController(ViewControllerPtr controller, bool animated, std::function<void()> completion = {});
  // Dismisses what this controller (or an ancestor) presents, with everything presented above
  // it; without one, asks this controller's presenter to dismiss it. The completion runs once,
  // after the dismissed controller's viewDidDisappear.
  void dismissViewController(bool animated, std::function<void()> completion = {});
  // What this controller or its nearest presenting ancestor presents.
  ViewControllerPtr presentedViewController() const;
  // The controller that presented this one (or its nearest presented ancestor).
  ViewController* presentingViewController() const;
  ModalPresentationStyle modalPresentationStyle() const { return modalStyle_; }
  void setModalPresentationStyle(ModalPresentationStyle s) { modalStyle_ = s; }
  bool definesPresentationContext() const { return definesContext_; }
  void setDefinesPresentationContext(bool d) { definesContext_ = d; }
  bool isBeingPresented() const { return beingPresented_; }
  bool isBeingDismissed() const { return beingDismissed_; }
  // The custom transition hook: when set on the presented controller, it lays out and animates
  // that controller's presentation and dismissal.
  const std::shared_ptr<ViewControllerAnimatedTransitioning>& transitionAnimator() const { return animator_; }
  void setTransitionAnimator(std::shared_ptr<ViewControllerAnimatedTransitioning> a) { animator_ = std::move(a); }

  // Orientation and status bar --------------------------------------------------------------
  virtual bool shouldAutorotate() const { return true; }
  virtual uint32_t supportedInterfaceOrientations() const { return InterfaceOrientationMaskAllButUpsideDown; }
  virtual InterfaceOrientation preferredInterfaceOrientationForPresentation() const {
    return InterfaceOrientation::Portrait;
  }
  virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }
  virtual bool prefersStatusBarHidden() const { return false; }
  // A child that decides the status bar instead of this one (containers answer their top child).
  virtual ViewController* childViewControllerForStatusBarStyle() const { return nullptr; }
  // Asks the application to read the preferences again.
  void setNeedsStatusBarAppearanceUpdate();

  // Safe area -------------------------------------------------------------------------------
  // The root view's insets from the screen's safe area and from the bars of the containing
  // navigation and tab bar controllers that lie over it. Zero when the view is in no window.
  EdgeInsets safeAreaInsets() const;

 protected:
  // Containers: which children follow this controller's appearance calls (default: the children
  // whose views are inside this one's view).
  virtual std::vector<ViewControllerPtr> appearanceChildren() const;
  // Containers: the area the bars leave above and below a child's view, in window coordinates.
  virtual void clipSafeRectForChild(const ViewController& /*child*/, Rect& /*safe*/) const {}
  // Containers: drop the back reference of a child they release.
  void detachChild(ViewController& child);
  // Containers that animate a child out: off the list now, the back reference until the end.
  void removeChildKeepingParent(ViewController& child);
  static void clearParent(ViewController& child) { child.setParent(nullptr); }
  // Puts the children in `order` (the same controllers).
  void orderChildren(const std::vector<ViewControllerPtr>& order);
  // Containers that show their children's tab bar items refresh them.
  virtual void childTabBarItemChanged(ViewController& /*child*/) {}

 private:
  friend class View;
  friend class Window;
  // The root view entered or left a window.
  void rootViewMovedToWindow();
  // The ancestor (or this) that presents something, or none.
  const ViewController* presentingAncestor() const;
  void dismissPresented(bool animated, std::function<void()> completion);
  // Takes what this controller presents off screen at once (the stack above it first).
  void removePresentedSilently();
  void setParent(ViewController* parent);

  ViewPtr view_;
  bool loadingView_ = false;
  AppearanceState appearance_ = AppearanceState::Disappeared;
  bool appearanceAnimated_ = false;

  std::optional<std::string> title_;
  std::shared_ptr<NavigationItem> navigationItem_;
  std::shared_ptr<TabBarItem> tabBarItem_;
  bool hidesBottomBarWhenPushed_ = false;
  bool interactivePopDisabled_ = false;

  mutable std::weak_ptr<ViewController> parent_;
  // A container that adopts children in its own constructor is not held by a shared_ptr yet; the
  // weak link is made from this on first use. The parent clears it when it lets go or dies.
  mutable ViewController* adoptingParent_ = nullptr;
  std::vector<ViewControllerPtr> children_;

  ViewControllerPtr presented_;           // owned while shown
  std::weak_ptr<ViewController> presenting_;  // cleared when dismissed
  ModalPresentationStyle modalStyle_ = ModalPresentationStyle::FullScreen;
  bool definesContext_ = false;
  bool beingPresented_ = false;
  bool beingDismissed_ = false;
  std::shared_ptr<ViewControllerAnimatedTransitioning> animator_;
  // A dismissal asked for while this controller was still being presented.
  std::function<void()> afterPresentation_;
  // Where a full-screen presenter's view was, to put it back on dismissal.
  std::weak_ptr<View> coveredSuperview_;
  size_t coveredIndex_ = 0;
};

// The controller whose root view is `view` or its nearest ancestor, or none.
ViewController* enclosingViewController(const View& view);

}  // namespace ui
