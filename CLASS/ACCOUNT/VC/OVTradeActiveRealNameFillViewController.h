#pragma once
// Stand-in for the identity form until the account-opening screens land: a placeholder page under
// the form's name, so callers can push it. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVTradeActiveRealNameFillViewController : public OVPlaceholderController {
 public:
  OVTradeActiveRealNameFillViewController() : OVPlaceholderController("Identity verification") {}
};
