#include "TOPUP/VC/OVInitialTopupViewController.h"

void OVInitialTopupViewController::setInfoModel(std::shared_ptr<OVApplicationTopupActivityInfoModel> model) {
  infoModel_ = std::move(model);
  std::string text = "First-deposit promotion";
  if (infoModel_) {
    if (!infoModel_->title.empty()) text += "\n\n" + infoModel_->title;
    for (const auto& line : infoModel_->rule) text += "\n" + line;
  }
  setPlaceholderName(std::move(text));
}
