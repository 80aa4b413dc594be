#pragma once
// Stand-in for the settings screen until its feature lands: a placeholder screen under the class's own name.
// Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVApplicationSettingController : public OVPlaceholderController {
 public:
  OVApplicationSettingController() : OVPlaceholderController("Settings") {}
};
