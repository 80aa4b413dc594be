#pragma once
// Stand-in for the group's Member details until it lands: a named page that keeps what the group
// settings hand it. Main thread.

#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVIMTeamMemberInfoViewController : public OVPlaceholderController {
 public:
  OVIMTeamMemberInfoViewController() : OVPlaceholderController("Member details") {}
  std::shared_ptr<OVIMTeamMemberInfoModel> model;
  int64_t groupId = 0;
  std::shared_ptr<OVIMTeamSetInfoModel> infoModel;
};
