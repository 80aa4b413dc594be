#pragma once
// Stand-in for the deposit channel list until the deposit hub lands: a placeholder page under the
// list's name, so the first-deposit gate can push it. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVApplicationPathwayListViewController : public OVPlaceholderController {
 public:
  OVApplicationPathwayListViewController() : OVPlaceholderController("Deposit channels") {}
};
