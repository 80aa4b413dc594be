#pragma once
// The logged-out Trade tab's page: a background picture with the slogan, the welcome-bonus box
// with its total and a link to the coupons, and a card with the open-live and open-demo buttons.
// Each button decides at the tap whether the user must log in first. Sized once when made, as wide
// as the screen's shorter side; the bonus amount fills in when the cache answers. Owned by its
// table as the header; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVTradeUnloginView : public ui::View {
 public:
  static std::shared_ptr<OVTradeUnloginView> create();

  // Filled when the welcome-bonus information arrives.
  std::shared_ptr<ui::Label> cangetLabel;
  std::shared_ptr<ui::Button> couponButton, openLiveButton, openDemoButton;
  ui::ViewPtr card;

  void p_onCouponAction();
  void p_onOpenLiveAction();
  void p_onOpenDemoAction();
  // The amount line from the cache as it stands.
  void p_showBonus();

 private:
  void p_setupViews();
  void p_handle();
};
