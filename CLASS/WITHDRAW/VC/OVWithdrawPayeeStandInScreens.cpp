#include "WITHDRAW/VC/OVWithdrawPayeeStandInScreens.h"

std::shared_ptr<OVApplicationWithdrawAuthInfoViewController> OVApplicationWithdrawAuthInfoViewController::initDrawModel(
    std::shared_ptr<OVApplicationWithdrawInfoModel> drawModel, std::string amount,
    std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel) {
  auto screen = std::make_shared<OVApplicationWithdrawAuthInfoViewController>();
  screen->drawModel = std::move(drawModel);
  screen->amount = std::move(amount);
  screen->channelModel = std::move(channelModel);
  return screen;
}
