#pragma once
// A chat identity a user owns: its own id, nickname, photo and unread count, and whether it may
// see other users' phone, legal name and user id ("PRIVATE_CHAT_USER_INFO"). Plain value.

#include <cstdint>
#include <string>

namespace sim {

struct ChatIdentity {
  std::int64_t imUserId = 0;
  std::string nickname;
  std::string profilePhoto;
  std::int64_t unreadCount = 0;
  // Granted, never assumed: an identity made without a word on it sees no one's details.
  bool partnerDetails = false;
  // The user's first identity shows the user's own nickname and photo until it is edited.
  bool followsUser = false;
};

}  // namespace sim

#include <boost/json/object.hpp>

#include <vector>

namespace sim {

struct User;

// The user's identities, the first made from the user's own on first use; the demo user also
// owns a desk identity without partner details.
std::vector<ChatIdentity>& chatIdentitiesOf(User& user);
// The identity the user speaks for now.
ChatIdentity& currentChatIdentity(User& user);
// Whether `imUserId` is one of the user's own identities.
bool ownsChatIdentity(User& user, std::int64_t imUserId);
// The identity as the chat service answers it, with its permissions.
boost::json::object chatIdentityJson(User& user, const ChatIdentity& identity);
// The remark the user gave the person with this chat identity ("" when none).
std::string remarkOf(const User& user, std::int64_t imUserId);

}  // namespace sim
