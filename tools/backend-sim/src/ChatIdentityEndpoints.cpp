// Chat identities (the list, switching the current one, editing nickname and photo) and the
// private chat settings (the partner card, remark, mute, pinning, the folders holding the chat).
// Only the caller's own identities are accepted; a partner's phone, legal name and user id go
// only to an identity holding "PRIVATE_CHAT_USER_INFO".
#include "ChatIdentity.h"
#include "ChatWorld.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>

namespace sim {

namespace json = boost::json;

namespace {

constexpr const char* kIdentityDemoUser = "10001";
constexpr std::int64_t kDemoDeskIdentity = 970001;

json::object identityNotYours() { return envelope(kCodeForbidden, "this chat identity is not yours"); }

std::int64_t identityIdParam(const json::object& params, const char* key) {
  const std::string text = textParam(params, key);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18) return -1;
  return std::stoll(text);
}

// The user whose current identity is `imUserId`.
User* userOfIdentity(DemoWorld& world, const std::string& userId, std::int64_t imUserId) {
  User* u = world.userById(userId);
  return u && u->imUserId == imUserId ? u : nullptr;
}

}  // namespace

std::vector<ChatIdentity>& chatIdentitiesOf(User& user) {
  if (user.chatIdentities.empty()) {
    // A restricted account keeps its chats but sees no one's phone, legal name or user id.
    user.chatIdentities.push_back({user.imUserId, "", "", 0, user.privateChatUserInfo && !user.restricted, true});
    if (user.id == kIdentityDemoUser) user.chatIdentities.push_back({kDemoDeskIdentity, "Demo desk", "", 3, false});
  }
  return user.chatIdentities;
}

ChatIdentity& currentChatIdentity(User& user) {
  auto& all = chatIdentitiesOf(user);
  for (auto& identity : all)
    if (identity.imUserId == user.imUserId) return identity;
  return all.front();
}

bool ownsChatIdentity(User& user, std::int64_t imUserId) {
  const auto& all = chatIdentitiesOf(user);
  return std::any_of(all.begin(), all.end(), [&](const ChatIdentity& i) { return i.imUserId == imUserId; });
}

std::string remarkOf(const User& user, std::int64_t imUserId) {
  const auto it = user.chatRemarks.find(imUserId);
  return it == user.chatRemarks.end() ? "" : it->second;
}

json::object chatIdentityJson(User& user, const ChatIdentity& identity) {
  json::array permissions{json::object{{"name", "Search"}, {"code", "SEARCH"}}};
  if (identity.partnerDetails)
    permissions.push_back(json::object{{"name", "User information"}, {"code", "PRIVATE_CHAT_USER_INFO"}});
  permissions.push_back(json::object{{"name", "Group chats"}, {"code", "CREATE_GROUP_CHAT"}});
  if (chatIdentitiesOf(user).size() > 1) {
    permissions.push_back(json::object{{"name", "Edit identity"}, {"code", "MODIFY_IM_USER_INFO"}});
    permissions.push_back(json::object{{"name", "Switch identity"}, {"code", "SWITCH_IM_ACCOUNT"}});
  }
  return json::object{{"imUserId", identity.imUserId},
                      {"userId", std::stoll(user.id)},
                      {"unreadCount", identity.unreadCount},
                      {"nickname", identity.followsUser ? user.nickname : identity.nickname},
                      {"profilePhoto", identity.followsUser ? user.profilePhoto : identity.profilePhoto},
                      {"imUserPermissionList", std::move(permissions)}};
}

void addChatIdentityEndpoints(Router& r) {
  r.add("GET", "/chat/imUserInfoList", true, [](Call& c) {
    json::array list;
    for (const auto& identity : chatIdentitiesOf(*c.user)) list.push_back(chatIdentityJson(*c.user, identity));
    return ok(std::move(list));
  });
  r.add("POST", "/chat/switchImAccount", true, [](Call& c) {
    const std::int64_t id = identityIdParam(c.params, "imUserId");
    if (!ownsChatIdentity(*c.user, id)) return identityNotYours();
    c.user->imUserId = id;
    return ok(chatIdentityJson(*c.user, currentChatIdentity(*c.user)));
  });
  r.add("PUT", "/chat/updateImUserInfo", true, [](Call& c) {
    const std::int64_t id = identityIdParam(c.params, "imUserId");
    if (!ownsChatIdentity(*c.user, id)) return identityNotYours();
    for (auto& identity : chatIdentitiesOf(*c.user)) {
      if (identity.imUserId != id) continue;
      if (identity.followsUser) {
        identity.nickname = c.user->nickname;
        identity.profilePhoto = c.user->profilePhoto;
        identity.followsUser = false;
      }
      if (c.params.contains("nickname")) identity.nickname = textParam(c.params, "nickname");
      if (c.params.contains("profilePhoto")) identity.profilePhoto = textParam(c.params, "profilePhoto");
    }
    return ok();
  });

  r.add("GET", "/chat/private/setInfo", true, [](Call& c) {
    if (identityIdParam(c.params, "imUserIdFrom") != c.user->imUserId) return identityNotYours();
    const std::int64_t partnerIm = identityIdParam(c.params, "imUserIdTo");
    ChatWorld& chats = c.world.chat();
    // The partner by chat identity: a demo user (their current one) or a chat-only person.
    std::optional<ChatPerson> partner;
    for (const auto& p : chats.searchPeople(std::to_string(partnerIm)))
      if (p.imUserId == partnerIm) partner = p;
    if (!partner || partner->userId == c.user->id) return envelope(kCodeNotFound, "no such chat user");
    const Chat* chat = chats.privateChat(c.user->id, partner->userId);
    json::array folders;
    if (chat)
      for (const ChatFolder* f : chats.foldersOf(c.user->id))
        if (std::count(f->chatIds.begin(), f->chatIds.end(), chat->chatId))
          folders.push_back(json::object{{"chatCategoryId", f->id}, {"name", f->name}, {"canAdd", false}});
    const auto own = chat ? chat->switches.find(c.user->id) : decltype(chat->switches)::const_iterator{};
    const bool hasSwitches = chat && own != chat->switches.end();
    const User* partnerUser = userOfIdentity(c.world, partner->userId, partnerIm);
    json::object info{{"chatCategoryDTOList", std::move(folders)},
                      {"mute", hasSwitches && own->second.mute},
                      {"stickyTop", hasSwitches && own->second.stickyTop},
                      {"remark", remarkOf(*c.user, partnerIm)},
                      {"nickname", partner->nickname},
                      {"profilePhoto", partnerUser ? partnerUser->profilePhoto : ""}};
    if (currentChatIdentity(*c.user).partnerDetails) {
      info["userId"] = std::stoll(partner->userId);
      info["mobile"] = partnerUser ? partnerUser->mobile : "";
      info["name"] = partnerUser ? partnerUser->name : "";
    }
    return ok(std::move(info));
  });
  r.add("PUT", "/chat/private/updateSetInfo", true, [](Call& c) {
    if (identityIdParam(c.params, "imUserIdFrom") != c.user->imUserId) return identityNotYours();
    const std::int64_t partnerIm = identityIdParam(c.params, "imUserIdTo");
    const auto found = c.world.chat().person(textParam(c.params, "userIdTo"), partnerIm);
    if (!found || found->userId == c.user->id) return envelope(kCodeBadRequest, "no such chat user");
    if (c.params.contains("remark")) {
      // Empty text clears the remark.
      const std::string remark = textParam(c.params, "remark");
      if (remark.empty())
        c.user->chatRemarks.erase(partnerIm);
      else
        c.user->chatRemarks[partnerIm] = remark;
    }
    if (Chat* chat = c.world.chat().privateChat(c.user->id, found->userId)) {
      auto& own = chat->switches[c.user->id];
      if (const auto mute = flagParam(c.params, "mute")) own.mute = *mute;
      if (const auto top = flagParam(c.params, "stickyTop")) own.stickyTop = *top;
    }
    return ok();
  });
}

}  // namespace sim
