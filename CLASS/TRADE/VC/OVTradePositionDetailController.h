#pragma once
// Stand-in for the position detail screen until the Trade tab's feature lands: a placeholder
// screen that keeps the position it was opened with. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "TRADE/ML/OVTradePositionModel.h"

#include <memory>

class OVTradePositionDetailController : public OVPlaceholderController {
 public:
  OVTradePositionDetailController() : OVPlaceholderController("Position detail") {}
  static std::shared_ptr<OVTradePositionDetailController> initWithPositionModel(std::shared_ptr<OVTradePositionModel> position) {
    auto c = std::make_shared<OVTradePositionDetailController>();
    c->positionModel = std::move(position);
    return c;
  }
  std::shared_ptr<OVTradePositionModel> positionModel;
};
