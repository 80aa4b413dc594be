#pragma once
// Stand-in for the first-position reward alert until its own content lands: an empty alert-style
// popup that goes through the popup list like every other. Main thread only.

#include "COMMON/POPUP/OVBasePopup.h"

#include <memory>

class OVTradeActivePositionSuccessAlert : public OVBasePopup {
 public:
  static std::shared_ptr<OVTradeActivePositionSuccessAlert> alert() {
    return OVBasePopup::create<OVTradeActivePositionSuccessAlert>();
  }
};
