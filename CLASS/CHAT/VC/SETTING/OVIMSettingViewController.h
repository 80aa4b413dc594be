#pragma once
// Stand-in for the private-chat settings screen until it lands: a named page that holds the
// conversation it was opened for. Main thread.

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <memory>

class OVIMSettingViewController : public OVPlaceholderController {
 public:
  OVIMSettingViewController() : OVPlaceholderController("Chat settings") {}
  void setModel(std::shared_ptr<OVIMListModel> model) { model_ = std::move(model); }
  const std::shared_ptr<OVIMListModel>& model() const { return model_; }

 private:
  std::shared_ptr<OVIMListModel> model_;
};
