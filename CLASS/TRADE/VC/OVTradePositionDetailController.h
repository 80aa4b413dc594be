#pragma once
// Stand-in for the open-position detail screen until its feature lands: a placeholder screen that
// keeps the position it was opened for. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "TRADE/ML/OVTradePositionModel.h"

#include <memory>

class OVTradePositionDetailController : public OVPlaceholderController {
 public:
  explicit OVTradePositionDetailController(std::shared_ptr<OVTradePositionModel> position)
      : OVPlaceholderController("Position detail"), positionModel(std::move(position)) {}
  static std::shared_ptr<OVTradePositionDetailController> initWithPositionModel(
      std::shared_ptr<OVTradePositionModel> position) {
    return std::make_shared<OVTradePositionDetailController>(std::move(position));
  }
  std::shared_ptr<OVTradePositionModel> positionModel;
};
