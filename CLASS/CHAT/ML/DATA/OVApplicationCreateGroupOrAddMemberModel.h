#pragma once
// A person offered when creating a group or inviting into one: a partner of a private conversation
// ("/chat/chatList") or a found user ("/chat/searchUser"); both shapes map onto it. Two candidates
// are the same person when their `imUserId` agree. Held by the picker screen; main thread.

#include <boost/describe.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <string>

#include "NETWORK/OVApplicationBaseModel.h"

struct OVApplicationCreateGroupOrAddMemberModel : OVApplicationBaseModel {
  std::string profilePhoto;
  std::string name;
  std::int64_t userId = 0;
  std::int64_t imUserId = 0;
  std::string type;  // a conversation's type; "GROUP" marks a group

  // Client-only row state: 0 not chosen, 1 chosen, 2 already in the group.
  std::int64_t u_type = 0;

  bool u_isGroup() const { return type == "GROUP"; }

  static foundation::ModelKeyTable mappingTable() {
    return {{"userId", {"userId", "userIdTo"}}, {"imUserId", {"imUserId", "imUserIdTo"}}, {"name", {"name", "nickname"}}};
  }
  // An identifier that is no whole number keeps its default.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVApplicationCreateGroupOrAddMemberModel, (OVApplicationBaseModel),
                      (profilePhoto, name, userId, imUserId, type))
