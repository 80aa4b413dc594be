#pragma once
// One member of a group chat, as the member list, the member details and the group system lines
// give it. Role codes are shared with the group settings record: 1 owner, 2 admin, 3 member, a
// smaller code the higher role. Held by shared_ptr so that the screens of one group show the same
// records; main thread.

#include <boost/describe.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "NETWORK/OVApplicationBaseModel.h"

inline constexpr std::int64_t kIMGroupRoleOwner = 1;
inline constexpr std::int64_t kIMGroupRoleAdmin = 2;
inline constexpr std::int64_t kIMGroupRoleMember = 3;
// A group's member list is always asked for whole: page 1 of this size.
inline constexpr std::int64_t kIMGroupMemberPageSize = 10000;

struct OVIMTeamMemberInfoModel : OVApplicationBaseModel {
  std::vector<OVIMCategoryInfoModel> chatCategoryDTOList;  // folders holding the viewer's chat with the member
  bool banned = false;
  std::int64_t groupMemberRecordId = 0;
  std::int64_t chatId = 0;  // the viewer's private chat with the member; below 1 when there is none
  std::int64_t imUserId = 0;
  std::int64_t userId = 0;
  std::int64_t roleId = 0;
  std::string mobile;
  std::string name;  // registered full name
  std::string nickname;
  std::string profilePhoto;
  std::string remark;

  // Client-only, never mapped or sent: ticked in a multiple-choice list.
  bool u_selectFlag = false;

  // A member list may carry the role as "roleLevel" only.
  static foundation::ModelKeyTable mappingTable() { return {{"roleId", {"roleId", "roleLevel"}}}; }
  // An identifier that is no whole number keeps its default.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVIMTeamMemberInfoModel, (OVApplicationBaseModel),
                      (chatCategoryDTOList, banned, groupMemberRecordId, chatId, imUserId, userId, roleId, mobile, name,
                       nickname, profilePhoto, remark))
