// The message centre's folder tabs: the user's folders in order, each with the number of its
// conversations that hold unread messages. The caller acts as the token's user only.
#include "ChatWorld.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

namespace {

bool inboxOwnIdentity(const Call& c) { return textParam(c.params, "imUserId") == std::to_string(c.user->imUserId); }

std::int64_t inboxUnreadChats(ChatWorld& chats, const ChatFolder& folder, const std::string& userId) {
  std::int64_t unread = 0;
  for (auto id : folder.chatIds) {
    const Chat* chat = chats.chat(id);
    if (!chat) continue;
    const auto found = chat->unread.find(userId);
    if (found != chat->unread.end() && found->second > 0) ++unread;
  }
  return unread;
}

}  // namespace

void addInboxEndpoints(Router& r) {
  r.add("GET", "/chat/chatCategory/list", true, [](Call& c) {
    if (!inboxOwnIdentity(c)) return envelope(kCodeForbidden, "this chat identity is not yours");
    ChatWorld& chats = c.world.chat();
    json::array list;
    for (const ChatFolder* f : chats.foldersOf(c.user->id))
      list.push_back(json::object{{"chatCategoryId", f->id},
                                  {"name", f->name},
                                  {"chatCount", static_cast<std::int64_t>(f->chatIds.size())},
                                  {"unReadChatCount", inboxUnreadChats(chats, *f, c.user->id)}});
    return ok(std::move(list));
  });
}

}  // namespace sim
