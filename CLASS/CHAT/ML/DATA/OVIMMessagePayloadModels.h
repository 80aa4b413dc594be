#pragma once
// The small payloads that belong to a chat message: the read-receipt push, and the details of
// the two group system messages carried as JSON text in a message's `extension`. Plain server
// values, mapped from JSON by their base; used on the thread that holds them.

#include <boost/describe.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "NETWORK/OVApplicationBaseModel.h"

struct OVIMTeamCreateModel : OVApplicationBaseModel {
  std::string creatorNickname;
  std::string groupName;
};
BOOST_DESCRIBE_STRUCT(OVIMTeamCreateModel, (OVApplicationBaseModel), (creatorNickname, groupName))

struct OVIMTeamInviteModel : OVApplicationBaseModel {
  OVIMTeamMemberInfoModel inviter;
  std::vector<OVIMTeamMemberInfoModel> inviteesInfoList;
  std::int64_t inviteesCount = 0;  // may exceed the list
};
BOOST_DESCRIBE_STRUCT(OVIMTeamInviteModel, (OVApplicationBaseModel), (inviter, inviteesInfoList, inviteesCount))

struct OVIMReadAckModel : OVApplicationBaseModel {
  std::int64_t chatId = 0;
  std::int64_t imUserIdTo = 0;
  std::int64_t userIdTo = 0;

  // An identifier that is no whole number keeps its default.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};
BOOST_DESCRIBE_STRUCT(OVIMReadAckModel, (OVApplicationBaseModel), (chatId, imUserIdTo, userIdTo))
