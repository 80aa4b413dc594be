#include "CHAT/VW/GROUP/OVIMTeamMemberName.h"

#include "USER/MANAGER/OVCustomerManager.h"

namespace {
constexpr std::uint64_t kSupportPrivateChatUserInfo = 1;  // "PRIVATE_CHAT_USER_INFO"
}

bool ov_mayShowMemberNames() { return OVCustomerManager::sharedManager().support(kSupportPrivateChatUserInfo); }

std::string ov_memberDisplayName(const OVIMTeamMemberInfoModel& member) {
  return ov_mayShowMemberNames() && !member.name.empty() ? member.name : member.nickname;
}
