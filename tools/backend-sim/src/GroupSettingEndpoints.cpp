// A group's settings as its members change them: the member list, the group's name, photo and
// introduction, a member's own switches, leaving and disbanding. The acting identity is the
// token's user. Only the owner (the group's first member) changes the group or disbands it; a
// member's switches change only through that member's own membership record.
#include "ChatWorld.h"
#include "GroupMembers.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>

namespace sim {

namespace json = boost::json;

namespace {

bool groupSettingIsMember(const Chat& chat, const std::string& userId) {
  return std::find(chat.members.begin(), chat.members.end(), userId) != chat.members.end();
}

bool groupSettingIsOwner(const Chat& chat, const std::string& userId) {
  return !chat.members.empty() && chat.members.front() == userId;
}

// The caller's group named by "groupId", or none.
Chat* groupSettingGroup(Call& c) {
  Chat* chat = c.world.chat().chatOfGroup(intParam(c.params, "groupId", 0));
  return chat && groupSettingIsMember(*chat, c.user->id) ? chat : nullptr;
}

}  // namespace

void addGroupSettingEndpoints(Router& r) {
  r.add("GET", "/chat/group/memberList", true, [](Call& c) {
    if (textParam(c.params, "imUserId") != std::to_string(c.user->imUserId))
      return envelope(kCodeForbidden, "this chat identity is not yours");
    Chat* chat = groupSettingGroup(c);
    if (!chat) return envelope(kCodeNotFound, "no such group");
    // "banned": only the members muted one by one; "noSpeakDeadLineTimestamp": only those with no
    // message in the group since that moment (ms).
    const auto bannedOnly = flagParam(c.params, "banned");
    const std::int64_t deadline = intParam(c.params, "noSpeakDeadLineTimestamp", 0);
    json::array all;
    for (const auto& member : chat->members) {
      if (bannedOnly && *bannedOnly != (chat->banned.count(member) > 0)) continue;
      if (deadline > 0 && std::any_of(chat->messages.begin(), chat->messages.end(), [&](const ChatMessage& m) {
            return m.fromUserId == member && m.sendTime >= deadline;
          }))
        continue;
      all.push_back(groupMemberJson(c, *chat, member));
    }
    return ok(page(all, std::max<std::int64_t>(1, intParam(c.params, "pageNo", 1)),
                   std::clamp<std::int64_t>(intParam(c.params, "pageSize", 20), 1, 10000)));
  });
  r.add("PUT", "/chat/group/info/update", true, [](Call& c) {
    Chat* chat = groupSettingGroup(c);
    if (!chat) return envelope(kCodeNotFound, "no such group");
    if (!groupSettingIsOwner(*chat, c.user->id)) return envelope(kCodeForbidden, "only the group owner may change it");
    for (const char* key : {"groupName", "groupProfilePhoto", "introduce"})
      if (const auto* v = c.params.if_contains(key); v && !v->is_string())
        return envelope(kCodeBadRequest, std::string(key) + " is no text");
    if (c.params.contains("groupName")) chat->groupName = textParam(c.params, "groupName");
    if (c.params.contains("groupProfilePhoto")) chat->groupProfilePhoto = textParam(c.params, "groupProfilePhoto");
    if (c.params.contains("introduce")) chat->introduce = textParam(c.params, "introduce");
    if (const auto automatic = flagParam(c.params, "autoGroupProfilePhoto")) chat->autoGroupProfilePhoto = *automatic;
    if (const auto all = flagParam(c.params, "allBanned")) chat->allBanned = *all;
    return ok();
  });
  r.add("PUT", "/chat/group/updateSetInfo", true, [](Call& c) {
    const std::int64_t record = intParam(c.params, "groupMemberRecordId", 0);
    Chat* chat = c.world.chat().chatOfGroup(record / 1000000);
    // Only the caller's own membership record; "banned" is not changed here.
    if (!chat || !groupSettingIsMember(*chat, c.user->id) || groupMemberRecordId(*chat, c.user->imUserId) != record)
      return envelope(kCodeForbidden, "this membership record is not yours");
    const auto mute = flagParam(c.params, "mute");
    const auto onlyAdmins = flagParam(c.params, "onlyReceiveAdmin");
    const auto top = flagParam(c.params, "stickyTop");
    if (!mute || !onlyAdmins || !top) return envelope(kCodeBadRequest, "the switches are missing");
    chat->switches[c.user->id] = {*mute, *onlyAdmins, *top};
    return ok();
  });
  r.add("DELETE", "/chat/group/delete", true, [](Call& c) {
    Chat* chat = groupSettingGroup(c);
    if (!chat) return envelope(kCodeNotFound, "no such group");
    if (!groupSettingIsOwner(*chat, c.user->id)) return envelope(kCodeForbidden, "only the group owner may disband it");
    // Nobody is a member any more, so the group leaves every list.
    chat->members.clear();
    chat->switches.clear();
    return ok();
  });
  r.add("DELETE", "/chat/group/exit", true, [](Call& c) {
    if (textParam(c.params, "imUserId") != std::to_string(c.user->imUserId))
      return envelope(kCodeForbidden, "this chat identity is not yours");
    Chat* chat = groupSettingGroup(c);
    if (!chat) return envelope(kCodeNotFound, "no such group");
    if (groupSettingIsOwner(*chat, c.user->id)) return envelope(kCodeForbidden, "the owner disbands the group instead");
    std::erase(chat->members, c.user->id);
    chat->switches.erase(c.user->id);
    return ok();
  });
}

}  // namespace sim
