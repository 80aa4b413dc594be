#pragma once
// The offer to switch a push type on after a subscription: an alert with the tip and "Btn_Cancel"
// / "Deal_Warning_Open"; opening shows the loading HUD on the top screen, asks the switch service
// and says "Record_Status_SUCCESS" once the switch is on. No state; main thread only.

#include "UIKit/Controllers/ViewController.h"

#include <cstdint>

// Shows the offer on `on`, whose switch `type` the caller found off.
void ov_offerPushSwitch(std::uint64_t type, const char* tipKey, const ui::ViewControllerPtr& on);
