#pragma once
// Stand-in for the group's Mute settings until it lands: a named page that keeps what the group
// settings hand it. Main thread.

#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVIMTeamMuteSettingViewController : public OVPlaceholderController {
 public:
  OVIMTeamMuteSettingViewController() : OVPlaceholderController("Mute settings") {}
  int64_t groupId = 0;
  std::shared_ptr<OVIMTeamSetInfoModel> info;
};
