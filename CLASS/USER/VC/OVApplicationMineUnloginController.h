#pragma once
// Stand-in for the logged-out Me tab's first screen until its feature lands: a placeholder screen under the
// class's own name. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVApplicationMineUnloginController : public OVPlaceholderController {
 public:
  OVApplicationMineUnloginController() : OVPlaceholderController("Me (logged out)") {}
};
