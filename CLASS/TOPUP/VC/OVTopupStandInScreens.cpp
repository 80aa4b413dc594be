#include "TOPUP/VC/OVTopupStandInScreens.h"

#include "TOPUP/ML/OVApplicationPathwayModel.h"

std::shared_ptr<OVApplicationUSDTListViewController> OVApplicationUSDTListViewController::initWithChannelModel(
    std::shared_ptr<OVApplicationPathwayModel> channel, std::shared_ptr<OVApplicationPathwayRateModel> rate,
    std::string amount) {
  auto screen = std::make_shared<OVApplicationUSDTListViewController>();
  screen->setPlaceholderName("Crypto networks: $" + amount);
  screen->channelModel = std::move(channel);
  screen->rateModel = std::move(rate);
  screen->amount = std::move(amount);
  return screen;
}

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
