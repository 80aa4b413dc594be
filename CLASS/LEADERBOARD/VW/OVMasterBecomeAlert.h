#pragma once
// Stand-in for the rankings feature's new-master popup until it lands: the standard alert with the
// month or week wording, the period, the rank and the lot limit, and "Btn_IKnow". Every closing
// runs the dismiss closure. Main thread only.

#include "COMMON/POPUP/OVPopup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVMasterBecomeAlert : public OVPopup {
 public:
  // Type 0: the week wording; any other: the month wording.
  static std::shared_ptr<OVMasterBecomeAlert> viewWithType(std::int64_t type, const std::string& time,
                                                           const std::string& rank, const std::string& limitLots,
                                                           std::function<void()> dismissBlock);
  std::int64_t alertType = 0;
};
