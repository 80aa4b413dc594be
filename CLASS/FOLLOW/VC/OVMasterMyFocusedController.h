#pragma once
// Stand-in for the list of masters the user watches until its screen lands: a page with its name.
// Pushed by the way-to-master shortcuts; main thread only.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVMasterMyFocusedController : public OVPlaceholderController {
 public:
  OVMasterMyFocusedController() : OVPlaceholderController("OVMasterMyFocusedController") {}
};
