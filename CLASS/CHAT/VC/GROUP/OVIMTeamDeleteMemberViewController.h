#pragma once
// Stand-in for the group's Remove members until it lands: a named page that keeps what the group
// settings hand it. Main thread.

#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVIMTeamDeleteMemberViewController : public OVPlaceholderController {
 public:
  OVIMTeamDeleteMemberViewController() : OVPlaceholderController("Remove members") {}
  std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> members;
  int64_t groupId = 0;
};
