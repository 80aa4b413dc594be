#pragma once
// A stack of screens with a navigation bar: push, pop, pop to a screen or the root, or set the
// whole stack, animated or not. The top screen's view fills the controller's view (below the
// bar when the bar is opaque); the bar shows the top screen's navigation item. It owns its
// screens (they are its children) and drives their appearance calls itself. A change asked for
// during a transition runs when that one ends. Main thread only.

#include "UIKit/Controllers/FullScreenPopGesture.h"
#include "UIKit/Controllers/ViewControllerTransition.h"
#include "UIKit/Views/NavigationBar.h"
#include "UIKit/Controllers/ViewController.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class NavigationController;

// Told synchronously around every change of the top screen.
class NavigationControllerDelegate {
 public:
  virtual ~NavigationControllerDelegate() = default;
  // Asked inside the push or pop call itself (Push or Pop), so a delegate set just for one
  // change and cleared right after it still supplies that change's animation. None: the default.
  virtual std::shared_ptr<ViewControllerAnimatedTransitioning> animationControllerForOperation(
      NavigationController&, TransitionKind /*operation*/, ViewController& /*from*/, ViewController& /*to*/) {
    return nullptr;
  }
  virtual void willShowViewController(NavigationController&, ViewController&, bool /*animated*/) {}
  virtual void didShowViewController(NavigationController&, ViewController&, bool /*animated*/) {}
};

class NavigationController : public ViewController {
 public:
  explicit NavigationController(ViewControllerPtr root = nullptr);
  ~NavigationController() override;

  // Stack ----------------------------------------------------------------------------------
  const std::vector<ViewControllerPtr>& viewControllers() const { return childViewControllers(); }
  void setViewControllers(std::vector<ViewControllerPtr> controllers, bool animated = false);
  void pushViewController(ViewControllerPtr controller, bool animated);
  // The popped screen; none when only the root is left.
  virtual ViewControllerPtr popViewController(bool animated);
  // The screens above `controller`; none when it is not in the stack.
  virtual std::vector<ViewControllerPtr> popToViewController(const ViewController& controller, bool animated);
  virtual std::vector<ViewControllerPtr> popToRootViewController(bool animated);
  ViewControllerPtr topViewController() const;
  // What is on screen: the top screen's presented screen when it presents one.
  ViewControllerPtr visibleViewController() const;
  bool isTransitioning() const { return transitioning_; }

  // Bar ------------------------------------------------------------------------------------
  const std::shared_ptr<NavigationBar>& navigationBar();
  bool isNavigationBarHidden() const { return barHidden_; }
  void setNavigationBarHidden(bool hidden, bool animated = false);

  void setDelegate(std::weak_ptr<NavigationControllerDelegate> d) { delegate_ = std::move(d); }
  std::shared_ptr<NavigationControllerDelegate> delegate() const { return delegate_.lock(); }

  // Overlays: added to this controller's view and kept above the bar at every layout (a drawer that
  // covers the whole stack). Held weakly; one that leaves the view is forgotten.
  void addOverlayView(const ViewPtr& overlay);

  // Back button: a process-wide rule may replace the answer to the bar's question whether
  // the user's back tap pops (screens that confirm before leaving install one).
  using ShouldPopItemRule = std::function<bool(NavigationController&, NavigationBar&, NavigationItem&)>;
  static void setShouldPopItemRule(ShouldPopItemRule rule);

  // Interactive back swipe -------------------------------------------------------------------
  // A screen-edge pan drives these: begin puts the screen below under the top one and starts
  // the appearance calls; update follows the finger (0 to 1); finish pops, cancel stays.
  bool beginInteractivePop();
  void updateInteractivePop(double progress);
  void finishInteractivePop();
  void cancelInteractivePop();
  bool isInteractivePopActive() const { return interactive_ != nullptr; }
  // The full-screen swipe that drives them, on the controller's view from when it loads. Its
  // delegate is a FullScreenPopGestureDelegate until a screen sets another.
  const std::shared_ptr<FullScreenPopGestureRecognizer>& fullScreenPopGestureRecognizer() const { return popGesture_; }

  // Controller overrides ---------------------------------------------------------------------
  void loadView() override;
  bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
  ViewController* childViewControllerForStatusBarStyle() const override;

 protected:
  std::vector<ViewControllerPtr> appearanceChildren() const override;
  void clipSafeRectForChild(const ViewController& child, Rect& safe) const override;

 private:
  class BarDelegate;
  struct Interactive;

  void changeStack(std::vector<ViewControllerPtr> next, bool animated, TransitionKind kind);
  void runOrQueue(std::function<void()> op);
  void transitionEnded();
  void layoutContent();
  Rect contentFrame() const;
  void updateTabBarVisibility(const std::vector<ViewControllerPtr>& shownStack);
  bool onScreen() const;

  std::shared_ptr<NavigationBar> bar_;
  std::shared_ptr<BarDelegate> barDelegate_;
  bool barHidden_ = false;
  std::weak_ptr<NavigationControllerDelegate> delegate_;
  std::vector<std::weak_ptr<View>> overlays_;
  bool transitioning_ = false;
  std::deque<std::function<void()>> queued_;
  std::unique_ptr<Interactive> interactive_;
  std::shared_ptr<FullScreenPopGestureRecognizer> popGesture_;
  std::shared_ptr<FullScreenPopGestureDelegate> popGestureDelegate_;
};

}  // namespace ui
