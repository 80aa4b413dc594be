#include "TRADE/VC/OVTradePendingDetailController.h"

#include "MARKETS/ML/OVTradePendingModel.h"

std::shared_ptr<OVTradePendingDetailController> OVTradePendingDetailController::initWithPendingModel(
    const std::shared_ptr<OVTradePendingModel>& pending) {
  auto c = std::make_shared<OVTradePendingDetailController>();
  c->pendingModel = pending;
  return c;
}
