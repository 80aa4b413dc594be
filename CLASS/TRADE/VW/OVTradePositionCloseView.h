#pragma once
// Stand-in for the close-position sheet until its feature lands: showing it records the position
// and the screen; nothing is sent and the completion is never run. Main thread.

#include "TRADE/ML/OVTradePositionModel.h"
#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <memory>
#include <vector>

class OVTradePositionCloseView {
 public:
  struct Shown {
    std::shared_ptr<OVTradePositionModel> position;
    bool showQuickClose = false;
    std::weak_ptr<ui::ViewController> controller;
  };
  static void showPositionClose(const std::shared_ptr<OVTradePositionModel>& position, bool showQuickClose,
                                const std::shared_ptr<ui::ViewController>& controller,
                                std::function<void(const std::shared_ptr<OVTradePositionModel>&)> /*completion*/) {
    shownStandIn().push_back({position, showQuickClose, controller});
  }
  // Stand-in only: every sheet shown, in order.
  static std::vector<Shown>& shownStandIn() {
    static std::vector<Shown> shown;
    return shown;
  }
};
