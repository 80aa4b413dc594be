#pragma once
// The prompt after an in-app payment page closed with an order number: a dimming overlay over
// the deposit form carrying one alert card ("Deposit_H5_Undone" closes it, "Deposit_H5_Complete"
// runs the caller's block and closes it), animated in and out in 0.3 s. Taps on the dim area do
// nothing. The parent view holds it while shown. Main thread only.

#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVApplicationTYPopupView;

class OVApplicationTopupH5ResultConfirmView : public ui::View {
 public:
  static std::shared_ptr<OVApplicationTopupH5ResultConfirmView> showAlertViewOnParentView(
      const std::shared_ptr<ui::View>& parent, std::function<void()> okActionBlock);
  static std::shared_ptr<OVApplicationTopupH5ResultConfirmView> initWithAlertView(
      const std::shared_ptr<OVApplicationTYPopupView>& alertView);

  void show(const std::shared_ptr<ui::View>& parent);
  void hide();
  void layoutAlertView();
  void didMoveToSuperview() override;
  std::shared_ptr<OVApplicationTYPopupView> alertView() const { return alertView_.lock(); }

 private:
  std::weak_ptr<OVApplicationTYPopupView> alertView_;
};
