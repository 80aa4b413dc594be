#pragma once
// Stand-in for the Home tab's first screen until its feature lands: a placeholder screen under the class's
// own name. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVHomeController : public OVPlaceholderController {
 public:
  OVHomeController() : OVPlaceholderController("Home") {}
};
