// Making, deleting and ordering the user's folders, setting or trimming a folder's conversations,
// and deleting conversations. The caller acts as the token's user only: an "imUserId" not theirs,
// a folder they do not own or a conversation they are not in is refused.
#include "ChatIds.h"
#include "ChatWorld.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>
#include <set>

namespace sim {

namespace json = boost::json;

namespace {

json::object folderEditNotYours() { return envelope(kCodeForbidden, "this chat identity is not yours"); }

ChatFolder* ownFolder(Call& c) {
  ChatFolder* f = c.world.chat().folder(intParam(c.params, "chatCategoryId", 0));
  return f && f->ownerId == c.user->id ? f : nullptr;
}

}  // namespace

void addFolderEditEndpoints(Router& r) {
  r.add("POST", "/chat/chatCategory/add", true, [](Call& c) {
    if (!ownChatIdentity(c)) return folderEditNotYours();
    const std::string name = textParam(c.params, "name");
    if (name.empty() || name.size() > 64) return envelope(kCodeBadRequest, "a name of 1 to 64 bytes required");
    const auto chatIds = idList(textParam(c.params, "chatIds"));
    if (!chatIds) return envelope(kCodeBadRequest, "chatIds required");
    if (!ownsChats(c, *chatIds)) return envelope(kCodeForbidden, "not your conversation");
    std::vector<std::int64_t> unique;
    for (auto id : *chatIds)
      if (!std::count(unique.begin(), unique.end(), id)) unique.push_back(id);
    c.world.chat().addFolder(c.user->id, name, std::move(unique));
    return ok();
  });
  r.add("DELETE", "/chat/chatCategory/delete", true, [](Call& c) {
    if (!ownChatIdentity(c)) return folderEditNotYours();
    ChatFolder* f = ownFolder(c);
    if (!f) return envelope(kCodeForbidden, "not your folder");
    c.world.chat().removeFolder(f->id);
    return ok();
  });
  r.add("PUT", "/chat/chatCategory/updateSort", true, [](Call& c) {
    const auto ids = idList(textParam(c.params, "chatCategoryIdList"));
    if (!ids) return envelope(kCodeBadRequest, "chatCategoryIdList required");
    std::set<std::int64_t> mine, given(ids->begin(), ids->end());
    for (const ChatFolder* f : c.world.chat().foldersOf(c.user->id)) mine.insert(f->id);
    // Exactly the caller's folders, each once: another's folder or a dropped one is refused.
    if (given != mine || given.size() != ids->size()) return envelope(kCodeForbidden, "not your folders");
    c.world.chat().orderFolders(c.user->id, *ids);
    return ok();
  });
  r.add("PUT", "/chat/chatCategory/updateChat", true, [](Call& c) {
    if (!ownChatIdentity(c)) return folderEditNotYours();
    ChatFolder* f = ownFolder(c);
    if (!f) return envelope(kCodeForbidden, "not your folder");
    const auto chatIds = idList(textParam(c.params, "chatIds"));
    if (!chatIds) return envelope(kCodeBadRequest, "chatIds required");
    if (!ownsChats(c, *chatIds)) return envelope(kCodeForbidden, "not your conversation");
    f->chatIds.clear();
    for (auto id : *chatIds)
      if (!std::count(f->chatIds.begin(), f->chatIds.end(), id)) f->chatIds.push_back(id);
    return ok();
  });
  r.add("DELETE", "/chat/chatCategory/removeChat", true, [](Call& c) {
    if (!ownChatIdentity(c)) return folderEditNotYours();
    ChatFolder* f = ownFolder(c);
    if (!f) return envelope(kCodeForbidden, "not your folder");
    const auto chatIds = idList(textParam(c.params, "chatIds"));
    if (!chatIds) return envelope(kCodeBadRequest, "chatIds required");
    for (auto id : *chatIds) std::erase(f->chatIds, id);
    return ok();
  });
  r.add("DELETE", "/chat/delete", true, [](Call& c) {
    if (!ownChatIdentity(c)) return folderEditNotYours();
    const auto chatIds = idList(textParam(c.params, "chatIds"));
    if (!chatIds) return envelope(kCodeBadRequest, "chatIds required");
    if (!ownsChats(c, *chatIds)) return envelope(kCodeForbidden, "not your conversation");
    c.world.chat().deleteChatsFor(c.user->id, *chatIds);
    return ok();
  });
}

}  // namespace sim
