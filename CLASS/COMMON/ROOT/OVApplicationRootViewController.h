#pragma once
// The root of the window after launch: five tabs (Home, Markets, Trade, Community, Me), each a
// navigation container. It swaps the Trade and Me first screens when the log-in or account
// state changes and shows a dot on Me while anything is unread. Made by create(); owned by the
// window; main thread only.

#include "Foundation/NotificationCenter.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Views/TabBarItem.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <cstdint>
#include <memory>

// Tab item tags: they identify tabs everywhere (routes, resets) and do not follow the order.
enum OVApplicationTabTag : int64_t {
  kOVTabTagMarkets = 100,
  kOVTabTagTrade = 101,
  kOVTabTagMe = 102,
  kOVTabTagHome = 103,
  kOVTabTagCommunity = 104,
};

class OVApplicationRootViewController : public ui::TabBarController,
                                        public ui::TabBarControllerDelegate,
                                        public OVCustomerManagerDelegate,
                                        public OVTradeAccountManagerProtocol {
 public:
  // Builds the tabs, joins the listener lists and shows the badge the counters call for.
  static std::shared_ptr<OVApplicationRootViewController> create();
  ~OVApplicationRootViewController() override;

  // Selects the first tab whose item carries `tag`; none, nothing happens.
  void selectWithTabItemTag(int64_t tag);
  std::shared_ptr<ui::TabBarItem> p_tabBarItemWithTag(int64_t tag) const;

  // New first screens of the Me and Trade tabs, in the variant the session calls for.
  static ui::ViewControllerPtr p_userTabViewController();
  static ui::ViewControllerPtr p_tradeTabViewController();
  // The bar's look from the theme: background, a one-point "E9EAEC" top line, title colours.
  static ui::TabBarAppearance p_tabBarAppearance();

  // Listeners ---
  void userManagerOnUnReadMessageCountChanged() override;
  void onMTAccountManagerOpenAccountStatusChanged() override { p_handleAccountStatusChanged(); }
  void onMTAccountManagerOpenUserInfoChanged() override { p_handleAccountStatusChanged(); }

  bool shouldAutorotate() const override { return false; }
  uint32_t supportedInterfaceOrientations() const override { return ui::InterfaceOrientationMaskPortrait; }
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
    return ui::InterfaceOrientation::Portrait;
  }

  OVApplicationRootViewController() = default;  // for create() only

 private:
  void p_onInitRootControllers();
  void p_handleLoginStatueChanged();
  void p_handleAccountStatusChanged();
  // Replaces the first screen of tab `index`'s stack; screens pushed above it stay.
  void replaceFirstScreen(size_t index, ui::ViewControllerPtr screen);
  ui::NavigationController* navigationAt(size_t index) const;

  foundation::NotificationCenter::Token loginObserver_;
};
