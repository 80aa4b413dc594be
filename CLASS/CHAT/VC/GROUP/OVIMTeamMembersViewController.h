#pragma once
// Stand-in for the group's Member list until it lands: a named page that keeps what the group
// settings hand it. Main thread.

#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVIMTeamMembersViewController : public OVPlaceholderController {
 public:
  OVIMTeamMembersViewController() : OVPlaceholderController("Member list") {}
  std::shared_ptr<OVIMTeamSetInfoModel> infoModel;
  std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> members;
  int64_t groupId = 0;
};
