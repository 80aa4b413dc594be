#include "TOPUP/VC/OVTopupStandInScreens.h"

std::shared_ptr<OVApplicationUSDTRechargeInfoViewController> OVApplicationUSDTRechargeInfoViewController::initWithRemitId(
    int64_t remitId, bool isFromRecord) {
  auto screen = std::make_shared<OVApplicationUSDTRechargeInfoViewController>();
  screen->setPlaceholderName("Crypto order: " + std::to_string(remitId));
  screen->remitId = remitId;
  screen->isFromRecord = isFromRecord;
  return screen;
}
