#pragma once
// Stand-in for the first-deposit promotion page until the promotion feature lands: a placeholder
// page that shows the promotion's title and rules it was given before the push. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"

#include <memory>

class OVInitialTopupViewController : public OVPlaceholderController {
 public:
  OVInitialTopupViewController() : OVPlaceholderController("First-deposit promotion") {}

  const std::shared_ptr<OVApplicationTopupActivityInfoModel>& infoModel() const { return infoModel_; }
  void setInfoModel(std::shared_ptr<OVApplicationTopupActivityInfoModel> model);

 private:
  std::shared_ptr<OVApplicationTopupActivityInfoModel> infoModel_;
};
