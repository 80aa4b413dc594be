#pragma once
// The chat search's results, as the search and its result lists show them: a user found by
// "/chat/searchUser", a group found by "/chat/group/search", and a conversation whose messages
// match with its match count. Plain values held by the screen that lists them; main thread.

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "NETWORK/OVApplicationBaseModel.h"

struct OVIMSearchListModel : OVApplicationBaseModel {
  std::int64_t userId = 0;
  std::int64_t imUserId = 0;
  std::string mobile;  // only for a viewer allowed to see it
  std::string nickname;
  std::string profilePhoto;
  std::string remarkName;  // the searching user's alias for this user
  std::int64_t type = 0;   // the server's user kind; never a selection mark
};

BOOST_DESCRIBE_STRUCT(OVIMSearchListModel, (OVApplicationBaseModel),
                      (userId, imUserId, mobile, nickname, profilePhoto, remarkName, type))

struct OVIMSearchGroupListModel : OVApplicationBaseModel {
  std::string groupName;
  std::string groupProfilePhoto;
  std::string nickname;
  std::int64_t groupId = 0;
};

BOOST_DESCRIBE_STRUCT(OVIMSearchGroupListModel, (OVApplicationBaseModel),
                      (groupName, groupProfilePhoto, nickname, groupId))

struct OVIMSearchHistoryListModel : OVApplicationBaseModel {
  std::int64_t chatId = 0;
  std::int64_t count = 0;  // matching messages in the conversation
  double sendTime = 0;
  std::string name;
  std::string type;
  std::string profilePhoto;
  std::string content;  // the match, when it is the only one
};

BOOST_DESCRIBE_STRUCT(OVIMSearchHistoryListModel, (OVApplicationBaseModel),
                      (chatId, count, sendTime, name, type, profilePhoto, content))
