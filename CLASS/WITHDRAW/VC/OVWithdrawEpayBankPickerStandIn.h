#pragma once
// Stand-in until the searchable bank picker of the EPAY payee form lands with the withdrawal
// screens: a plain named screen that keeps the closure its opener hands it. Delete this file when
// the real OVApplicationOldTopupAuthSelectBankController arrives and include its header instead.
// Main thread only.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <functional>
#include <memory>

struct OVApplicationBankListModel;

class OVApplicationOldTopupAuthSelectBankController : public OVPlaceholderController {
 public:
  using SelectBankBlock = std::function<void(const std::shared_ptr<OVApplicationBankListModel>&)>;
  OVApplicationOldTopupAuthSelectBankController() : OVPlaceholderController("Choose a bank") {}
  void setSelectBankBlock(SelectBankBlock block) { selectBankBlock = std::move(block); }
  SelectBankBlock selectBankBlock;
};
