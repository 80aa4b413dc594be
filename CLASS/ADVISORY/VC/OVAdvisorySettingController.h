#pragma once
// The message centre's notification switches: announcements, system messages and price alerts
// (the bonus switch is read but has no row). After every answered flip, and once the switches'
// first load ends, the rows show the cache again (a refused flip springs back) and the message
// centre is told to reload. Main thread only.

#include "SETTING/VC/OVApplicationNoticeSwitchListController.h"

class OVAdvisorySettingController : public OVApplicationNoticeSwitchListController {
 public:
  OVAdvisorySettingController();
  bool zud_navigationShadowImageHidden() const override { return false; }
  void viewDidLoad() override;

 protected:
  void switchChangeDidEnd(bool success) override;
};
