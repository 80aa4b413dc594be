// The user search and group chats: creating a group and inviting people into it, each with the
// group's system message. The creator and the inviter are the token's user: an "imUserId" that is
// not the caller's is refused, and so is an invitation from someone outside the group.
#include "ChatIdentity.h"
#include "ChatWorld.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "FileEndpoints.h"
#include "RestApi.h"

#include <algorithm>

namespace sim {

namespace json = boost::json;

namespace {


bool isMember(const Chat& chat, const std::string& userId) {
  return std::find(chat.members.begin(), chat.members.end(), userId) != chat.members.end();
}

// The people a "groupUserList" names, or none when an entry names nobody we know.
std::optional<std::vector<ChatPerson>> listedPeople(Call& c) {
  const auto* list = c.params.if_contains("groupUserList");
  if (!list || !list->is_array()) return std::nullopt;
  std::vector<ChatPerson> people;
  for (const auto& entry : list->as_array()) {
    if (!entry.is_object()) return std::nullopt;
    const auto& o = entry.as_object();
    const auto* im = o.if_contains("imUserId");
    const auto* user = o.if_contains("userId");
    if (!im || !user || !im->is_int64() || !user->is_int64()) return std::nullopt;
    auto p = c.world.chat().person(std::to_string(user->as_int64()), im->as_int64());
    if (!p) return std::nullopt;
    people.push_back(*p);
  }
  return people;
}

json::object memberJson(const ChatPerson& p) {
  return {{"userId", std::stoll(p.userId)}, {"imUserId", p.imUserId}, {"nickname", p.nickname}};
}

}  // namespace

void addGroupEndpoints(Router& r) {
  r.add("GET", "/chat/searchUser", true, [](Call& c) {
    if (textParam(c.params, "imUserId") != std::to_string(c.user->imUserId))
      return envelope(kCodeForbidden, "this chat identity is not yours");
    const std::string photos = homePicturesBase(c.http.host);
    const std::string keywords = textParam(c.params, "keywords");
    // Phones are found and shown only to an identity allowed to see partner details, and only
    // the phones of the caller's partners (a private chat with them): a few digits must not list
    // everyone's number.
    const bool details = currentChatIdentity(*c.user).partnerDetails;
    const auto partner = [&](const std::string& userId) {
      return userId != c.user->id && c.world.chat().privateChat(c.user->id, userId) != nullptr;
    };
    auto found = c.world.chat().searchPeople(keywords);
    if (details && keywords.size() >= 3)
      for (const char* id : {"10001", "10002", "10003", "10004", "10005", "10006"})
        if (const User* u = c.world.userById(id); u && partner(u->id) && u->mobile.find(keywords) != std::string::npos &&
                                                  std::none_of(found.begin(), found.end(), [&](const ChatPerson& p) { return p.userId == u->id; }))
          found.push_back({u->id, u->imUserId, u->nickname, ""});
    json::array all;
    for (const auto& p : found) {
      json::object person{{"userId", std::stoll(p.userId)},
                          {"imUserId", p.imUserId},
                          {"nickname", p.nickname},
                          {"profilePhoto", p.photoName.empty() ? "" : photos + p.photoName},
                          {"remarkName", remarkOf(*c.user, p.imUserId)},
                          {"type", "USER"}};
      const User* u = c.world.userById(p.userId);
      if (details) person["mobile"] = u && partner(u->id) ? u->mobile : "";
      all.push_back(std::move(person));
    }
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
  r.add("POST", "/chat/group/create", true, [](Call& c) {
    const auto* creator = c.params.if_contains("imUserId");
    if (!creator || !creator->is_int64() || creator->as_int64() != c.user->imUserId)
      return envelope(kCodeForbidden, "this chat identity is not yours");
    const std::string name = textParam(c.params, "name");
    if (name.empty()) return envelope(kCodeBadRequest, "a group needs a name");
    auto people = listedPeople(c);
    if (!people || people->empty()) return envelope(kCodeBadRequest, "the group list names no one we know");
    std::vector<std::string> members{c.user->id};
    for (const auto& p : *people)
      if (!std::count(members.begin(), members.end(), p.userId)) members.push_back(p.userId);
    ChatWorld& chats = c.world.chat();
    Chat& group = chats.createGroup(name, members);
    group.groupProfilePhoto = textParam(c.params, "groupProfilePhoto");
    const auto* automatic = c.params.if_contains("autoGroupProfilePhoto");
    group.autoGroupProfilePhoto = automatic && automatic->is_bool() && automatic->as_bool();
    chats.addSystemMessage(group, c.user->id, "GROUP_CREATED", c.user->nickname + " created " + name,
                           json::object{{"creatorNickname", c.user->nickname}, {"groupName", name}});
    return ok(chats.conversationJson(group, c.user->id));
  });
  r.add("POST", "/chat/group/addMember", true, [](Call& c) {
    if (textParam(c.params, "imUserId") != std::to_string(c.user->imUserId))
      return envelope(kCodeForbidden, "this chat identity is not yours");
    ChatWorld& chats = c.world.chat();
    Chat* group = chats.chatOfGroup(intParam(c.params, "groupId", 0));
    if (!group) return envelope(kCodeNotFound, "no such group");
    if (!isMember(*group, c.user->id)) return envelope(kCodeForbidden, "only members may invite");
    auto people = listedPeople(c);
    if (!people || people->empty()) return envelope(kCodeBadRequest, "the group list names no one we know");
    json::array invitees;
    for (const auto& p : *people) {
      if (isMember(*group, p.userId)) continue;
      group->members.push_back(p.userId);
      invitees.push_back(memberJson(p));
    }
    if (invitees.empty()) return ok();
    const std::int64_t count = static_cast<std::int64_t>(invitees.size());
    const json::object inviter{{"userId", std::stoll(c.user->id)}, {"imUserId", c.user->imUserId},
                               {"nickname", c.user->nickname}};
    chats.addSystemMessage(*group, c.user->id, "GROUP_MEMBER_INVITED", c.user->nickname + " invited new members",
                           json::object{{"inviter", inviter}, {"inviteesInfoList", std::move(invitees)},
                                        {"inviteesCount", count}});
    return ok();
  });
}

}  // namespace sim
