#pragma once
// Stand-in for the live-account opening flow (e-mail, agreements, first deposit) until the
// account-opening screens land: a placeholder page under the flow's name, so callers can push it.
// Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVTradeActiveAccountFlowController : public OVPlaceholderController {
 public:
  OVTradeActiveAccountFlowController() : OVPlaceholderController("Open a live account") {}
};
