#pragma once
// Stand-in for the chat identity switcher until it lands. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVIMSwitchAccountViewController : public OVPlaceholderController {
 public:
  OVIMSwitchAccountViewController() : OVPlaceholderController("Chat identities") {}
};
