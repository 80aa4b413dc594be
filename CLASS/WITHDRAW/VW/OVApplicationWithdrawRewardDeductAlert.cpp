#include "WITHDRAW/VW/OVApplicationWithdrawRewardDeductAlert.h"

std::shared_ptr<OVApplicationWithdrawRewardDeductAlert> OVApplicationWithdrawRewardDeductAlert::viewWithTitle(
    std::string title, std::string content, std::string buttonTitle, Actions actions) {
  auto alert = std::make_shared<OVApplicationWithdrawRewardDeductAlert>();
  alert->buttonTitle_ = std::move(buttonTitle);
  alert->initWithTitle(std::move(title), std::move(content), std::nullopt, 1, std::move(actions));
  return alert;
}
