#pragma once
// Stand-in for the profit plaza until the Home lists land: a placeholder screen under its own
// name, opened from the Home tab's profit ticker. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVHomeTranscationController : public OVPlaceholderController {
 public:
  OVHomeTranscationController() : OVPlaceholderController("Profit plaza") {}
};
