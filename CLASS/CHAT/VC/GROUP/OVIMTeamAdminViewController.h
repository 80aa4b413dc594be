#pragma once
// Stand-in for the group's Group admins until it lands: a named page that keeps what the group
// settings hand it. Main thread.

#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVIMTeamAdminViewController : public OVPlaceholderController {
 public:
  OVIMTeamAdminViewController() : OVPlaceholderController("Group admins") {}
  std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> members;
  int64_t groupId = 0;
  std::shared_ptr<OVIMTeamSetInfoModel> infoModel;
};
