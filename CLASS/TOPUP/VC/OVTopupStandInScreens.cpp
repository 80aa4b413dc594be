#include "TOPUP/VC/OVTopupStandInScreens.h"

std::shared_ptr<OVTransferInfoViewController> OVTransferInfoViewController::initWithRemitId(int64_t remitId,
                                                                                          bool isFromRecord) {
  auto screen = std::make_shared<OVTransferInfoViewController>();
  screen->setPlaceholderName("Remittance order: " + std::to_string(remitId));
  screen->remitId = remitId;
  screen->isFromRecord = isFromRecord;
  return screen;
}

std::shared_ptr<OVApplicationTopupRecordListViewController> OVApplicationTopupRecordListViewController::initWithChannleType(
    int64_t channelType) {
  auto screen = std::make_shared<OVApplicationTopupRecordListViewController>();
  screen->setPlaceholderName(channelType == 3 ? "Crypto orders" : "Remittance orders");
  screen->channelType = channelType;
  return screen;
}
