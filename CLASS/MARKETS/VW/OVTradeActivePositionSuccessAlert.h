#pragma once
// Stand-in for the first-position reward alert until it lands: showing one records the screen it
// is centred on. Main thread.

#include <memory>
#include <vector>

class OVTradeActivePositionSuccessAlert {
 public:
  static std::shared_ptr<OVTradeActivePositionSuccessAlert> alert() {
    return std::make_shared<OVTradeActivePositionSuccessAlert>();
  }
  void ov_showAlertPopupOn(const std::shared_ptr<void>& screen) { shownOnStandIn().push_back(screen); }

  // Stand-in only: the screens alerts were shown on, in order.
  static std::vector<std::shared_ptr<void>>& shownOnStandIn() {
    static std::vector<std::shared_ptr<void>> shown;
    return shown;
  }
};
