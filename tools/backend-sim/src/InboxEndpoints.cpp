// The message centre's folder tabs: the user's folders in order, each with the number of its
// conversations that hold unread messages; marking every chat or one folder read, renaming a
// folder. The caller acts as the token's user only: an
// "imUserId" not theirs or a folder they do not own is refused.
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

json::object inboxNotYours() { return envelope(kCodeForbidden, "this chat identity is not yours"); }

// The caller's own folder named by "chatCategoryId", or none.
ChatFolder* inboxOwnFolder(Call& c) {
  ChatFolder* f = c.world.chat().folder(intParam(c.params, "chatCategoryId", 0));
  return f && f->ownerId == c.user->id ? f : nullptr;
}

void inboxClear(ChatWorld& chats, const std::vector<std::int64_t>& chatIds, const std::string& userId) {
  for (auto id : chatIds)
    if (Chat* chat = chats.chat(id)) chat->unread[userId] = 0;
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
  for (const char* path : {"/chat/clearAllUnreadCount", "/chat/clearDefaultCategoryUnreadCount"})
    r.add("POST", path, true, [](Call& c) {
      if (!inboxOwnIdentity(c)) return inboxNotYours();
      std::vector<std::int64_t> ids;
      for (const Chat* chat : c.world.chat().chatsOf(c.user->id)) ids.push_back(chat->chatId);
      inboxClear(c.world.chat(), ids, c.user->id);
      return ok();
    });
  r.add("POST", "/chat/chatCategory/clearUnRead", true, [](Call& c) {
    if (!inboxOwnIdentity(c)) return inboxNotYours();
    ChatFolder* folder = inboxOwnFolder(c);
    if (!folder) return envelope(kCodeForbidden, "not your folder");
    inboxClear(c.world.chat(), folder->chatIds, c.user->id);
    return ok();
  });
  r.add("PUT", "/chat/chatCategory/update", true, [](Call& c) {
    ChatFolder* folder = inboxOwnFolder(c);
    if (!folder) return envelope(kCodeForbidden, "not your folder");
    const std::string name = textParam(c.params, "name");
    if (name.empty() || name.size() > 64) return envelope(kCodeBadRequest, "a name of 1 to 64 bytes required");
    folder->name = name;
    return ok();
  });
}

}  // namespace sim
