#pragma once
// The presenter every popup sits in: the alert presenter, kept in portrait whatever the device's
// orientation. Owned by the screen that presents it while shown. Main thread only.

#include "UIKit/Controllers/PopupPresentationController.h"

class OVPopupAlertController : public ui::PopupPresentationController {
 public:
  using ui::PopupPresentationController::PopupPresentationController;

  bool shouldAutorotate() const override { return false; }
  uint32_t supportedInterfaceOrientations() const override { return ui::InterfaceOrientationMaskPortrait; }
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
    return ui::InterfaceOrientation::Portrait;
  }
};
