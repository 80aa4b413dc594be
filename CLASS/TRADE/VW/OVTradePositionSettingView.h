#pragma once
// Stand-in for the stop-loss and take-profit sheet until its feature lands: showing it records the
// position with the caller's completion, which a test may run as the sheet's save would. Main thread.

#include "TRADE/ML/OVTradePositionModel.h"
#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <memory>
#include <vector>

class OVTradePositionSettingView {
 public:
  using Completion = std::function<void(const std::shared_ptr<OVTradePositionModel>&)>;
  struct Shown {
    std::shared_ptr<OVTradePositionModel> position;
    Completion completion;
  };
  static void showPositionEdit(const std::shared_ptr<OVTradePositionModel>& position,
                               const std::shared_ptr<ui::ViewController>& /*controller*/, Completion completion) {
    shownStandIn().push_back({position, std::move(completion)});
  }
  // Stand-in only: every sheet shown, in order.
  static std::vector<Shown>& shownStandIn() {
    static std::vector<Shown> shown;
    return shown;
  }
};
