#pragma once
// The base of the account manager's own screens: the system bar hidden, a scroll view over the
// whole screen (667 points of content on shorter screens), the blue-to-white band at the top of
// the content and the fading reward bar above everything, fed every scroll offset. The
// navigation stack owns it; main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Views/ScrollView.h"

#include <memory>

class OVCustomerRewardNavigationView;

class OVCustomerManagerScrollScreen : public OVApplicationBaseViewController, public ui::ScrollViewDelegate {
 public:
  bool zud_navigationBarHidden() const override { return true; }
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  std::shared_ptr<ui::ScrollView> scrollView;
  std::shared_ptr<OVCustomerRewardNavigationView> navigationView;

 protected:
  // The scroll view with its band; `p_addNavigationView` then puts the bar on top.
  void p_setupScrollView();
  void p_addNavigationView();
};
