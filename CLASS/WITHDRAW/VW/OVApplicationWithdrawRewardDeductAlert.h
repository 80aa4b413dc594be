#pragma once
// Stand-in for the withdrawal feature's reward-deduction alert until it lands: the standard alert
// with the title and the content shown open (the fold button's title is only kept). Main thread.

#include "COMMON/POPUP/OVPopup.h"

#include <memory>
#include <string>

class OVApplicationWithdrawRewardDeductAlert : public OVPopup {
 public:
  static std::shared_ptr<OVApplicationWithdrawRewardDeductAlert> viewWithTitle(std::string title, std::string content,
                                                                               std::string buttonTitle, Actions actions);
  const std::string& buttonTitle() const { return buttonTitle_; }

 private:
  std::string buttonTitle_;
};
