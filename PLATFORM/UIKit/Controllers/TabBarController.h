#pragma once
// A row of tabs, each showing one child controller (usually a navigation controller): the
// selected child's view fills the controller's view above or under the tab bar. The user's tap
// on a tab asks the delegate first; selecting from code does not. The bar hides while the
// selected navigation stack holds a screen that hides the bottom bar. Owns its children and
// drives their appearance calls. Main thread only.

#include "UIKit/Views/TabBar.h"
#include "UIKit/Controllers/ViewController.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class TabBarController;
class NavigationController;

class TabBarControllerDelegate {
 public:
  virtual ~TabBarControllerDelegate() = default;
  virtual bool shouldSelectViewController(TabBarController&, ViewController&) { return true; }
  virtual void didSelectViewController(TabBarController&, ViewController&) {}
};

class TabBarController : public ViewController {
 public:
  TabBarController();
  ~TabBarController() override;

  // The most of the pictures of the tab just left kept decoded for its return: a tab of icons and
  // a banner or two comes back without a decode; the rest of a larger one is decoded again, as
  // a phone counts those pages against the app while another tab shows.
  static constexpr std::size_t kAwayPictureBytes = 3u << 19;

  // Tabs -----------------------------------------------------------------------------------
  const std::vector<ViewControllerPtr>& viewControllers() const { return childViewControllers(); }
  // The selection stays on the same controller when it is still listed, else the first tab.
  void setViewControllers(std::vector<ViewControllerPtr> controllers, bool animated = false);
  std::optional<size_t> selectedIndex() const { return selected_; }
  void setSelectedIndex(size_t index);
  ViewControllerPtr selectedViewController() const;
  void setSelectedViewController(const ViewControllerPtr& controller);
  void setDelegate(std::weak_ptr<TabBarControllerDelegate> d) { delegate_ = std::move(d); }

  // Bar ------------------------------------------------------------------------------------
  const std::shared_ptr<TabBar>& tabBar();
  // Where the user's tap on tab `index` lands (the tab bar calls it).
  void userSelectedTab(size_t index);
  // A navigation child reports whether its stack hides the bar.
  void setTabBarHiddenByChild(const NavigationController& child, bool hidden);

  // Controller overrides -------------------------------------------------------------------
  void loadView() override;
  bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
  ViewController* childViewControllerForStatusBarStyle() const override { return selectedViewController().get(); }

 protected:
  std::vector<ViewControllerPtr> appearanceChildren() const override;
  void clipSafeRectForChild(const ViewController& child, Rect& safe) const override;
  void childTabBarItemChanged(ViewController& child) override;

 private:
  void showSelected(const ViewControllerPtr& previous);
  void layoutContent();
  void refreshBarItems();
  void refreshBarHidden();
  void applyBarHidden(bool hidden);

  std::shared_ptr<TabBar> bar_;
  std::optional<size_t> selected_;
  // The pictures on screen when a tab was last left, kept decoded while it is one switch away, and
  // those of the tab shown, kept until it has drawn them again itself.
  using Pictures = std::vector<std::shared_ptr<cairo_surface_t>>;
  Pictures awayPictures_, arrivingPictures_;
  std::weak_ptr<ViewController> awayTab_;
  std::weak_ptr<TabBarControllerDelegate> delegate_;
};

}  // namespace ui
