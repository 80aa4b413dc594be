#pragma once
// Stand-in for the chat identity until the chat core lands: its id, names and the permission
// codes the session checks. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>
#include <vector>

struct OVIMImUserPermissionModel : OVApplicationBaseModel {
  std::string code;
};

BOOST_DESCRIBE_STRUCT(OVIMImUserPermissionModel, (OVApplicationBaseModel), (code))

struct OVIMImUserInfoModel : OVApplicationBaseModel {
  std::int64_t imUserId = 0;
  std::string nickname;
  std::string profilePhoto;
  std::vector<OVIMImUserPermissionModel> permissionList;

  static foundation::ModelKeyTable mappingTable() {
    return {{"profilePhoto", {"profilePhoto", "photo"}}, {"permissionList", {"permissionList", "permissions"}}};
  }
};

BOOST_DESCRIBE_STRUCT(OVIMImUserInfoModel, (OVApplicationBaseModel), (imUserId, nickname, profilePhoto, permissionList))
