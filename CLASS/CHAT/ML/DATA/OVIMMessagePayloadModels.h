#pragma once
// The small payloads that belong to a chat message: the read-receipt push, and the details of
// the two group system messages carried as JSON text in a message's `extension`. Plain values.

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

// Stand-in for the group member model of the group-chat feature: only what a system line reads.
struct OVIMTeamMemberInfoModel {
  std::string nickname;
};
BOOST_DESCRIBE_STRUCT(OVIMTeamMemberInfoModel, (), (nickname))

struct OVIMTeamCreateModel {
  std::string creatorNickname;
  std::string groupName;
};
BOOST_DESCRIBE_STRUCT(OVIMTeamCreateModel, (), (creatorNickname, groupName))

struct OVIMTeamInviteModel {
  OVIMTeamMemberInfoModel inviter;
  std::vector<OVIMTeamMemberInfoModel> inviteesInfoList;
  std::int64_t inviteesCount = 0;  // may exceed the list
};
BOOST_DESCRIBE_STRUCT(OVIMTeamInviteModel, (), (inviter, inviteesInfoList, inviteesCount))

struct OVIMReadAckModel {
  std::int64_t chatId = 0;
  std::int64_t imUserIdTo = 0;
  std::int64_t userIdTo = 0;
};
BOOST_DESCRIBE_STRUCT(OVIMReadAckModel, (), (chatId, imUserIdTo, userIdTo))
