#pragma once
// Stand-ins for the screens the deposit form opens until their features land: each shows its
// name and what it was opened with, so a user sees where the road leads. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstdint>
#include <memory>
#include <string>

// A bank remittance order.
class OVTransferInfoViewController : public OVPlaceholderController {
 public:
  static std::shared_ptr<OVTransferInfoViewController> initWithRemitId(int64_t remitId, bool isFromRecord);
  OVTransferInfoViewController() : OVPlaceholderController("Remittance order") {}
  int64_t remitId = 0;
  bool isFromRecord = false;
};

// The orders of one manual channel type (2 remittance, 3 crypto).
class OVApplicationTopupRecordListViewController : public OVPlaceholderController {
 public:
  static std::shared_ptr<OVApplicationTopupRecordListViewController> initWithChannleType(int64_t channelType);
  OVApplicationTopupRecordListViewController() : OVPlaceholderController("Deposit orders") {}
  int64_t channelType = 0;
  // Asked to load its first page again after a proof was accepted.
  void refreshRecorredList() { ++refreshCount; }
  int64_t refreshCount = 0;
};
