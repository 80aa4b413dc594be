#pragma once
// Stand-in for the group settings screen until it lands: a named page that holds the group
// conversation it was opened for. Main thread.

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <memory>

class OVIMTeamSettingViewController : public OVPlaceholderController {
 public:
  OVIMTeamSettingViewController() : OVPlaceholderController("Group settings") {}
  void setModel(std::shared_ptr<OVIMListModel> model) { model_ = std::move(model); }
  const std::shared_ptr<OVIMListModel>& model() const { return model_; }

 private:
  std::shared_ptr<OVIMListModel> model_;
};
