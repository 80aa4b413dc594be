#pragma once
// The presenter's stock alert view, shown in the same portrait-locked presenter as every popup
// but outside the popup list (the funds screens' cancel and confirm dialogs). Main thread only.

#include "UIKit/Views/PopupAlertView.h"
#include "UIKit/Controllers/ViewController.h"

#include <cstdint>

class OVApplicationTYPopupView : public ui::PopupAlertView {
 public:
  using ui::PopupAlertView::PopupAlertView;
  // Style 0 alert, 1 sheet; fade transition, background tap dismisses.
  void ov_showOnViewController(const ui::ViewControllerPtr& controller, int64_t preferredStyle);
};
