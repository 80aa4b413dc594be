// What the chat screen asks besides the chat service's basics: the first history page, a
// group's settings as its member sees them and whether the member is
// muted there. The acting identity is the token's user: an "imUserId" or "imUserIdFrom" that is not
// the caller's is refused, and so is a group or chat the caller is not in.
#include "ChatWorld.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace json = boost::json;

namespace {

json::object chatScreenNotYours() { return envelope(kCodeForbidden, "this chat identity is not yours"); }

bool chatScreenOwnIdentity(const Call& c, const char* key) {
  return textParam(c.params, key) == std::to_string(c.user->imUserId);
}

bool chatScreenIsMember(const Chat& chat, const std::string& userId) {
  return std::find(chat.members.begin(), chat.members.end(), userId) != chat.members.end();
}

// The caller's group, or none.
Chat* chatScreenGroup(Call& c) {
  Chat* chat = c.world.chat().chatOfGroup(intParam(c.params, "groupId", 0));
  return chat && chatScreenIsMember(*chat, c.user->id) ? chat : nullptr;
}


}  // namespace

void addChatScreenEndpoints(Router& r) {
  r.add("GET", "/chat/getHistoryMessage", true, [](Call& c) {
    Chat* chat = c.world.chat().chat(intParam(c.params, "chatId", 0));
    if (!chat || !chatScreenIsMember(*chat, c.user->id)) return envelope(kCodeNotFound, "no such chat");
    json::array all;
    for (auto it = chat->messages.rbegin(); it != chat->messages.rend(); ++it) {
      json::object message = c.world.chat().messageJson(*it);
      linkChatFiles(message, c.http.host);
      all.push_back(std::move(message));
    }
    return ok(page(all, std::max<std::int64_t>(1, intParam(c.params, "pageNo", 1)),
                   std::clamp<std::int64_t>(intParam(c.params, "pageSize", 20), 1, 200)));
  });
  r.add("GET", "/chat/group/setInfo", true, [](Call& c) {
    if (!chatScreenOwnIdentity(c, "imUserId")) return chatScreenNotYours();
    Chat* chat = chatScreenGroup(c);
    if (!chat) return envelope(kCodeNotFound, "no such group");
    const auto own = chat->switches.find(c.user->id);
    const Chat::Switches mine = own == chat->switches.end() ? Chat::Switches{} : own->second;
    return ok(json::object{{"groupId", chat->groupId},
                           {"groupName", chat->groupName},
                           {"groupProfilePhoto", chat->groupProfilePhoto},
                           {"autoGroupProfilePhoto", chat->autoGroupProfilePhoto},
                           {"totalCount", std::int64_t(chat->members.size())},
                           {"adminCount", std::int64_t(chat->admins.size())},
                           {"adminLimitCount", kGroupAdminLimit},
                           {"groupMemberRecordId", groupMemberRecordId(*chat, c.user->imUserId)},
                           {"roleLevel", groupRole(*chat, c.user->id)},
                           {"mute", mine.mute},
                           {"onlyReceiveAdmin", mine.onlyReceiveAdmin},
                           {"stickyTop", mine.stickyTop},
                           {"allBanned", chat->allBanned},
                           {"introduce", chat->introduce}});
  });
  r.add("GET", "/chat/group/getBannedStatus", true, [](Call& c) {
    if (!chatScreenOwnIdentity(c, "imUserId")) return chatScreenNotYours();
    Chat* chat = chatScreenGroup(c);
    if (!chat) return envelope(kCodeNotFound, "no such group");
    // The owner and admins may speak while the group is muted.
    return ok(chat->banned.count(c.user->id) > 0 || (chat->allBanned && groupRole(*chat, c.user->id) == 3));
  });
}

}  // namespace sim
