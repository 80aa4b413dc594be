#pragma once
// The logged-in Trade tab: the capital card as a header that scrolls away, a title bar that pins
// under the status bar, and three paged lists (open positions, pending orders, history) made once
// and kept for the screen's life; an open-live strip lies over the bottom for users without a live
// account. The Trade tab's navigation stack owns it. Main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "UIKit/Views/Button.h"

#include <cstdint>
#include <memory>

class OVTradeCapitalCard;

class OVTradeController : public OVApplicationCommonPagerListRefreshViewController,
                          public OVTradeAccountManagerProtocol {
 public:
  static constexpr double kTitleBarHeight = 60;
  static constexpr double kOpenLiveHeight = 36;

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  // Keeps the lists and the strip above the tab bar.
  void viewDidLayoutSubviews() override;
  bool zud_navigationBarHidden() const override { return true; }
  ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::LightContent; }

  void handlePagerDatas() override;
  void setupHeader() override;
  void onInitContentView();
  // Selects page 0 to 2 and has an account-state page load; the history page is only selected.
  void selectTab(int64_t index);
  // The page shown now.
  int64_t selectedIndex() const;

  void pagerViewMainTableViewDidScroll(ui::PagerView& pager, ui::ScrollView& mainTable) override;
  void onMTAccountManagerOpenAccountStatusChanged() override;

  std::shared_ptr<OVTradeCapitalCard> capitalCard;
  std::shared_ptr<ui::Button> openLiveButton;

 private:
  double openLiveBottom_ = 0;
};
