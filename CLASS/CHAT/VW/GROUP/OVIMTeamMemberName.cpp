#include "CHAT/VW/GROUP/OVIMTeamMemberName.h"

#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
constexpr std::uint64_t kSupportPrivateChatUserInfo = 1;  // "PRIVATE_CHAT_USER_INFO"
}

bool ov_mayShowMemberNames() { return OVCustomerManager::sharedManager().support(kSupportPrivateChatUserInfo); }

std::string ov_memberDisplayName(const OVIMTeamMemberInfoModel& member) {
  return ov_mayShowMemberNames() && !member.name.empty() ? member.name : member.nickname;
}

std::string ov_memberRoleName(std::int64_t roleId) {
  if (roleId == kIMGroupRoleOwner) return OVLocalizedString("Chat_Group_Member_Owner");
  if (roleId == kIMGroupRoleAdmin) return OVLocalizedString("Chat_Group_Role_Admin");
  return "";
}
