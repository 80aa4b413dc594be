#pragma once
// The push switches: seven rows in four titled sections (markets, subscriptions, trade, bonus),
// with the permission banner above them while the system denies the application's
// notifications, checked each time the page comes into view. Pushed from the notification menu;
// main thread only.

#include "SETTING/VC/OVApplicationNoticeSwitchListController.h"

class OVApplicationNoticePushSettingViewController : public OVApplicationNoticeSwitchListController {
 public:
  OVApplicationNoticePushSettingViewController();
  void viewWillAppear(bool animated) override;

 protected:
  void resultsDidLoad() override;
};
