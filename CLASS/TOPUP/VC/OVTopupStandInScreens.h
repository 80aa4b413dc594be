#pragma once
// Stand-ins for the screens the deposit form opens until their features land: each shows its
// name and what it was opened with, so a user sees where the road leads. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstdint>
#include <memory>
#include <string>

// A crypto transfer order's details.
class OVApplicationUSDTRechargeInfoViewController : public OVPlaceholderController {
 public:
  static std::shared_ptr<OVApplicationUSDTRechargeInfoViewController> initWithRemitId(int64_t remitId,
                                                                                      bool isFromRecord);
  OVApplicationUSDTRechargeInfoViewController() : OVPlaceholderController("Crypto order") {}
  int64_t remitId = 0;
  bool isFromRecord = false;
};
