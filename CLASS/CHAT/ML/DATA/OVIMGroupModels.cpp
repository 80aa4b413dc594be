#include "CHAT/ML/DATA/OVApplicationCreateGroupOrAddMemberModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/ML/DATA/OVIMWholeIdentifiers.h"

bool OVIMTeamMemberInfoModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  OVIMKeepWholeIdentifiers(*this, dic);
  OVIMKeepWholeIdentifier(roleId, dic, {"roleId", "roleLevel"});
  return true;
}

bool OVIMTeamSetInfoModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  OVIMKeepWholeIdentifiers(*this, dic);
  return true;
}

bool OVApplicationCreateGroupOrAddMemberModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  OVIMKeepWholeIdentifier(userId, dic, {"userId", "userIdTo"});
  OVIMKeepWholeIdentifier(imUserId, dic, {"imUserId", "imUserIdTo"});
  return true;
}
