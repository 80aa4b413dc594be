#pragma once
// One conversation: a row of every conversation list, the conversation a chat screen opens for, a
// receiver of a group send. Maps from the chat service's answers and from a message's JSON (the
// sender's nickname names it then). A plain value held by the list or screen that shows it; main
// thread.

#include <boost/describe.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <string>

#include "NETWORK/OVApplicationBaseModel.h"

inline constexpr const char* kIMChatTypePrivate = "PRIVATE";
inline constexpr const char* kIMChatTypeGroup = "GROUP";

struct OVIMListModel : OVApplicationBaseModel {
  std::int64_t chatId = 0;  // 0 until a private conversation's first message is answered
  std::int64_t groupId = 0;
  std::int64_t imUserIdTo = 0;
  std::int64_t userIdTo = 0;
  std::int64_t unreadCount = 0;
  double sendTime = 0;  // of the latest message, milliseconds since 1970-01-01 UTC
  bool mute = false;
  std::string latestMessageContent;
  std::string name;
  std::string profilePhoto;
  std::string type;  // "PRIVATE" or "GROUP"; none counts as private

  // Client-only, never mapped or sent: the row is ticked in a multi-select list.
  bool u_selectFlag = false;

  bool u_isGroup() const { return type == kIMChatTypeGroup; }

  static foundation::ModelKeyTable mappingTable() { return {{"name", {"name", "imUserFromNickname"}}}; }
  // An identifier that is no whole number keeps its default.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVIMListModel, (OVApplicationBaseModel),
                      (chatId, groupId, imUserIdTo, userIdTo, unreadCount, sendTime, mute, latestMessageContent, name,
                       profilePhoto, type))
