#pragma once
// A chat identity of the signed-in user, with the chat functions it may use. The session keeps the
// active one in the user's record; the identity switcher lists them all. Plain values; main thread.

#include <boost/describe.hpp>
#include <boost/json/object.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "NETWORK/OVApplicationBaseModel.h"

struct OVIMImUserPermissionModel : OVApplicationBaseModel {
  std::string name;
  std::string code;
};

BOOST_DESCRIBE_STRUCT(OVIMImUserPermissionModel, (OVApplicationBaseModel), (name, code))

struct OVIMImUserInfoModel : OVApplicationBaseModel {
  std::int64_t imUserId = 0;  // the sender id of the user's messages
  std::int64_t userId = 0;
  std::int64_t unreadCount = 0;
  std::string nickname;
  std::string profilePhoto;
  std::vector<OVIMImUserPermissionModel> imUserPermissionList;

  // The codes callers ask for by index: 0 search, 1 detailed user information, 2 editing the
  // identity, 3 switching identities, 4 creating groups.
  static constexpr std::array<std::string_view, 5> kPermissionCodes = {
      "SEARCH", "PRIVATE_CHAT_USER_INFO", "MODIFY_IM_USER_INFO", "SWITCH_IM_ACCOUNT", "CREATE_GROUP_CHAT"};

  // Whether some permission's code is exactly the code at `index`; false outside the table.
  bool support(std::uint64_t index) const;

  // An identifier that is no whole number keeps its default.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVIMImUserInfoModel, (OVApplicationBaseModel),
                      (imUserId, userId, unreadCount, nickname, profilePhoto, imUserPermissionList))
