#pragma once
// Stand-in for the logged-out Trade tab's first screen until its feature lands: a placeholder screen under
// the class's own name. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVTradeUnloginController : public OVPlaceholderController {
 public:
  OVTradeUnloginController() : OVPlaceholderController("Trade (logged out)") {}
};
