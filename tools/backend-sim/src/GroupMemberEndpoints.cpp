// The group owner's and admins' tools on members: one member's details, removing members,
// making members admins and back, and muting one member. Ranks are checked here: role changes
// only by the owner; muting and removing only a member of lower rank than the caller.
#include "GroupMembers.h"

#include "ChatIdentity.h"
#include "ChatIds.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "FileEndpoints.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace sim {

namespace json = boost::json;

namespace {

// The caller's group named by "groupId", or none.
Chat* memberGroup(Call& c) {
  Chat* chat = c.world.chat().chatOfGroup(intParam(c.params, "groupId", 0));
  return chat && groupRole(*chat, c.user->id) > 0 ? chat : nullptr;
}

// The member of `group` with chat identity `imUserId`, or none.
std::optional<std::string> memberByImUserId(const Chat& group, std::int64_t imUserId, DemoWorld& world) {
  for (const auto& m : group.members) {
    const auto person = world.chat().personById(m);
    if (person && person->imUserId == imUserId) return m;
  }
  return std::nullopt;
}

}  // namespace

json::object groupMemberJson(Call& c, const Chat& group, const std::string& userId, MemberView view) {
  const auto person = c.world.chat().personById(userId);
  const User* user = c.world.userById(userId);
  std::string photo = user ? user->profilePhoto : "";
  if (!user && person && !person->photoName.empty()) photo = homePicturesBase(c.http.host) + person->photoName;
  const std::int64_t im = person ? person->imUserId : 0;
  const Chat* pair = c.world.chat().privateChat(c.user->id, userId);
  const std::string nickname = person ? person->nickname : "";
  json::object out{{"imUserId", im},
                    {"nickname", nickname},
                    {"remark", ""},
                    {"profilePhoto", photo},
                    {"roleId", groupRole(group, userId)},
                    {"banned", group.banned.count(userId) > 0},
                    {"groupMemberRecordId", groupMemberRecordId(group, im)},
                    {"chatId", pair && userId != c.user->id ? pair->chatId : 0}};
  if (currentChatIdentity(*c.user).partnerDetails || userId == c.user->id) {
    out["userId"] = std::stoll(userId);
    // The registered name; none before an identity check.
    if (view == MemberView::card) out["name"] = user ? user->name : "";
    out["mobile"] = user ? user->mobile : "";
  }
  return out;
}

void addGroupMemberEndpoints(Router& r) {
  r.add("GET", "/chat/group/memberInfo", true, [](Call& c) {
    if (textParam(c.params, "imUserIdFrom") != std::to_string(c.user->imUserId))
      return envelope(kCodeForbidden, "this chat identity is not yours");
    Chat* chat = memberGroup(c);
    if (!chat) return envelope(kCodeNotFound, "no such group");
    const auto member = memberByImUserId(*chat, intParam(c.params, "imUserIdTo", 0), c.world);
    if (!member) return envelope(kCodeNotFound, "no such member");
    json::object out = groupMemberJson(c, *chat, *member, MemberView::card);
    json::array folders;
    if (const std::int64_t chatId = out.at("chatId").as_int64(); chatId > 0)
      for (const ChatFolder* f : c.world.chat().foldersOf(c.user->id))
        if (std::count(f->chatIds.begin(), f->chatIds.end(), chatId))
          folders.push_back(json::object{{"chatCategoryId", f->id}, {"name", f->name}});
    out["chatCategoryDTOList"] = std::move(folders);
    return ok(out);
  });
  r.add("DELETE", "/chat/group/deleteMember", true, [](Call& c) {
    Chat* chat = memberGroup(c);
    if (!chat) return envelope(kCodeNotFound, "no such group");
    const auto ids = idList(textParam(c.params, "imUserIds"));
    if (!ids) return envelope(kCodeBadRequest, "imUserIds required");
    const std::int64_t mine = groupRole(*chat, c.user->id);
    std::vector<std::string> leaving;
    for (auto id : *ids) {
      const auto member = memberByImUserId(*chat, id, c.world);
      if (!member) return envelope(kCodeNotFound, "no such member");
      if (mine > 2 || groupRole(*chat, *member) <= mine) return envelope(kCodeForbidden, "you may not remove this member");
      leaving.push_back(*member);
    }
    for (const auto& m : leaving) {
      std::erase(chat->members, m);
      chat->admins.erase(m);
      chat->banned.erase(m);
      chat->switches.erase(m);
    }
    return ok();
  });
  r.add("PUT", "/chat/group/updateGroupMemberRole", true, [](Call& c) {
    Chat* chat = memberGroup(c);
    if (!chat) return envelope(kCodeNotFound, "no such group");
    if (groupRole(*chat, c.user->id) != 1) return envelope(kCodeForbidden, "only the group owner changes roles");
    const std::string role = textParam(c.params, "roleLevel");
    if (role != "2" && role != "3") return envelope(kCodeBadRequest, "roleLevel is 2 or 3");
    const auto records = idList(textParam(c.params, "groupMemberRecordIds"));
    if (!records) return envelope(kCodeBadRequest, "groupMemberRecordIds required");
    std::vector<std::string> changing;
    for (auto record : *records) {
      std::optional<std::string> found;
      for (const auto& m : chat->members) {
        const auto person = c.world.chat().personById(m);
        if (person && groupMemberRecordId(*chat, person->imUserId) == record) found = m;
      }
      if (!found || groupRole(*chat, *found) == 1) return envelope(kCodeForbidden, "no such member to change");
      changing.push_back(*found);
    }
    if (role == "2" && std::int64_t(chat->admins.size() + changing.size()) > kGroupAdminLimit)
      return envelope(kCodeBadRequest, "the group has no more admin places");
    for (const auto& m : changing) {
      if (role == "2")
        chat->admins.insert(m);
      else
        chat->admins.erase(m);
    }
    return ok();
  });
  r.add("PUT", "/chat/group/updateBannedStatus", true, [](Call& c) {
    Chat* chat = memberGroup(c);
    if (!chat) return envelope(kCodeNotFound, "no such group");
    const auto member = memberByImUserId(*chat, intParam(c.params, "imUserId", 0), c.world);
    if (!member) return envelope(kCodeNotFound, "no such member");
    const std::int64_t mine = groupRole(*chat, c.user->id);
    if (mine > 2 || groupRole(*chat, *member) <= mine) return envelope(kCodeForbidden, "you may not mute this member");
    const auto banned = flagParam(c.params, "banned");
    if (!banned) return envelope(kCodeBadRequest, "banned required");
    if (*banned)
      chat->banned.insert(*member);
    else
      chat->banned.erase(*member);
    return ok();
  });
}

}  // namespace sim
