#pragma once
// The name a member row or tile shows: the registered name only for a chat identity that may see
// members' details, else the nickname; and the name of a member's role badge. Main thread only.

#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"

#include <string>

// The current chat identity holds "PRIVATE_CHAT_USER_INFO".
bool ov_mayShowMemberNames();
// `name` when it may be shown and is not empty, else `nickname`.
std::string ov_memberDisplayName(const OVIMTeamMemberInfoModel& member);
// What a role badge says to a screen reader: "Owner", "Admin", or nothing for a plain member.
std::string ov_memberRoleName(std::int64_t roleId);
