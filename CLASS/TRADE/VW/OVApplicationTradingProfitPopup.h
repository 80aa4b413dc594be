#pragma once
// Stand-in for the popup that congratulates a profitable close until the Trade tab lands: a popup
// is the position it shows; showing one records it with its screen. Main thread.

#include "TRADE/ML/OVTradePositionModel.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <vector>

class OVApplicationTradingProfitPopup : public std::enable_shared_from_this<OVApplicationTradingProfitPopup> {
 public:
  static std::shared_ptr<OVApplicationTradingProfitPopup> viewWithModel(OVTradePositionModel model) {
    auto popup = std::make_shared<OVApplicationTradingProfitPopup>();
    popup->model_ = std::move(model);
    return popup;
  }
  // Centred over `screen` (none: the screen now on top).
  void ov_showAlertPopupOn(const ui::ViewControllerPtr& screen) {
    shownOn_ = screen;
    shownStandIn().push_back(shared_from_this());
  }
  const OVTradePositionModel& model() const { return model_; }
  const ui::ViewControllerPtr& shownOn() const { return shownOn_; }

  // Stand-in only: every popup shown, in order.
  static std::vector<std::shared_ptr<OVApplicationTradingProfitPopup>>& shownStandIn() {
    static std::vector<std::shared_ptr<OVApplicationTradingProfitPopup>> shown;
    return shown;
  }

 private:
  OVTradePositionModel model_;
  ui::ViewControllerPtr shownOn_;
};
