#pragma once
// The base of the bonus screens that scroll one tall content view under the fading reward bar:
// the system bar hidden, a scroll view over the whole screen whose content starts under the
// status bar, the content pinned inside it 15 above the scrollable end, and the bar on top fed
// every scroll offset. The navigation stack owns it; main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Views/ScrollView.h"

#include <memory>

class OVCustomerRewardNavigationView;

class OVCustomerRewardScrollScreen : public OVApplicationBaseViewController, public ui::ScrollViewDelegate {
 public:
  bool zud_navigationBarHidden() const override { return true; }
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  // The content keeps its compressed height; the scrollable end lies 15 below it.
  void viewDidLayoutSubviews() override;

  std::shared_ptr<ui::ScrollView> scroll;
  std::shared_ptr<OVCustomerRewardNavigationView> navigationView;

 protected:
  // Puts `content` in the scroll view, then the bar above both.
  void p_setupScroll(const ui::ViewPtr& content);
  void p_fitContent();

 private:
  ui::ViewPtr content_;
};
