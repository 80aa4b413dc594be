#pragma once
// The two-button confirmation of the manual deposit order screens (cancel the order, report the
// payment): the stock alert at 80 % of the screen's width, the cancel-style button in grey on
// the left, the default one in the main colour; either button closes it. Main thread only.

#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <memory>

class OVApplicationTYPopupView;

// Keys are localisation keys; `onConfirm` runs after the default button closed the alert.
std::shared_ptr<OVApplicationTYPopupView> ov_showFundsConfirmAlert(const ui::ViewControllerPtr& screen,
                                                                  const char* titleKey, const char* messageKey,
                                                                  const char* cancelKey, const char* confirmKey,
                                                                  std::function<void()> onConfirm);
