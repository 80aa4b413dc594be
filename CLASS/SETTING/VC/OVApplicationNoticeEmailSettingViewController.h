#pragma once
// The e-mail switches: five rows in one titled section. Pushed from the notification menu for a
// user with a bound e-mail address; main thread only.

#include "SETTING/VC/OVApplicationNoticeSwitchListController.h"

class OVApplicationNoticeEmailSettingViewController : public OVApplicationNoticeSwitchListController {
 public:
  OVApplicationNoticeEmailSettingViewController();
};
