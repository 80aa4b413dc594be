#pragma once
// The base of every screen: theme background, the page counter of paged requests, a back button
// without text for the screens pushed after it, the navigation bar's colour chosen by the zud_
// hooks, an optional left-aligned title, skeleton loading for its lists, portrait only, and form
// editing for its fields (keyboard avoidance, return to the next field, a tap outside ends).
// Notification observations kept with keepObservation end with the screen. Main thread only.

#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Controllers/ViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVApplicationBaseViewController : public ui::ViewController {
 public:
  OVApplicationBaseViewController();
  ~OVApplicationBaseViewController() override;

  // Hooks (subclasses answer with constants) ---
  virtual bool zud_navigationBarHidden() const { return false; }
  virtual bool zud_navigationShadowImageHidden() const { return true; }
  // 0 leave the bar, 1 navigationBackgroundColor, 2 navigationBackgroundColor_gray, 3 the colour
  // below; other values act as 1.
  virtual uint64_t zud_navigationBarStyle() const { return 1; }
  virtual ui::Color zud_navigationBarBackgroundColor() const;
  virtual bool zud_titleInLeft() const { return false; }
  ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::Default; }
  bool shouldAutorotate() const override { return false; }
  uint32_t supportedInterfaceOrientations() const override { return ui::InterfaceOrientationMaskPortrait; }

  // Life cycle (overrides call these first) ---
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Paging and title ---
  uint64_t pageNo = 0;
  const std::shared_ptr<OVApplicationCommonCustomTitleView>& customTitleView() const { return customTitleView_; }
  const ui::ViewPtr& viewBehindTitle() const { return viewBehindTitle_; }
  void setViewBehindTitle(ui::ViewPtr view);

  // Tabs ---
  // Selects the root tab bar's tab with `tag` when this screen sits in the root tab bar; a tag no
  // tab carries, or a screen outside it, changes nothing.
  void selectRootTabBarWithItemTag(int64_t tag);

  // Skeletons ---
  // The direct table and collection subviews of the view, collected on first read.
  const std::vector<ui::ViewPtr>& skeletons();
  void showSkeleton();
  void hiddenSkeleton();

  // Kept until the screen goes: the screen's notification observations.
  void keepObservation(foundation::NotificationCenter::Token token) { observations_.push_back(std::move(token)); }

  // The system version the bar colouring follows: from 15 on the appearance objects are set too.
  static double& systemVersion();

 private:
  void p_setNavigationAndStatusBarStyle();
  void p_handleTitleInLeft();
  void p_resetCustomTitleView();
  void observeTitle();

  std::shared_ptr<OVApplicationCommonCustomTitleView> customTitleView_;
  ui::ViewPtr viewBehindTitle_;
  std::optional<std::vector<ui::ViewPtr>> skeletons_;
  std::vector<foundation::NotificationCenter::Token> observations_;
  bool observingTitle_ = false;
  std::optional<std::string> observedTitle_;
  uint64_t titleObserver_ = 0;
};
