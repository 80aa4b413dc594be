// The user's folders as the add-to-folder sheet asks for them, and adding conversations to them.
// The caller acts as the token's user only: an "imUserId" not theirs, a folder they do not own or
// a conversation they are not in is refused.
#include "ChatIds.h"
#include "ChatWorld.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>

namespace sim {

namespace json = boost::json;


void addFolderEndpoints(Router& r) {
  r.add("GET", "/chat/chatCategory/info", true, [](Call& c) {
    if (textParam(c.params, "imUserId") != std::to_string(c.user->imUserId))
      return envelope(kCodeForbidden, "this chat identity is not yours");
    const auto chatIds = idList(textParam(c.params, "chatIds"));
    if (!chatIds) return envelope(kCodeBadRequest, "chatIds required");
    if (!ownsChats(c, *chatIds)) return envelope(kCodeForbidden, "not your conversation");
    json::array list;
    for (const ChatFolder* f : c.world.chat().foldersOf(c.user->id)) {
      const bool holdsAll = std::all_of(chatIds->begin(), chatIds->end(), [&](std::int64_t id) {
        return std::count(f->chatIds.begin(), f->chatIds.end(), id) > 0;
      });
      list.push_back(json::object{{"chatCategoryId", f->id},
                                  {"name", f->name},
                                  {"chatCount", static_cast<std::int64_t>(f->chatIds.size())},
                                  {"unReadChatCount", 0},
                                  {"canAdd", !holdsAll}});
    }
    return ok(std::move(list));
  });
  r.add("POST", "/chat/chatCategory/addChat", true, [](Call& c) {
    if (textParam(c.params, "imUserId") != std::to_string(c.user->imUserId))
      return envelope(kCodeForbidden, "this chat identity is not yours");
    const auto folderIds = idList(textParam(c.params, "chatCategoryIds"));
    const auto chatIds = idList(textParam(c.params, "chatIds"));
    if (!folderIds || !chatIds) return envelope(kCodeBadRequest, "chatCategoryIds and chatIds required");
    if (!ownsChats(c, *chatIds)) return envelope(kCodeForbidden, "not your conversation");
    std::vector<ChatFolder*> folders;
    for (auto id : *folderIds) {
      ChatFolder* f = c.world.chat().folder(id);
      if (!f || f->ownerId != c.user->id) return envelope(kCodeForbidden, "not your folder");
      folders.push_back(f);
    }
    for (ChatFolder* f : folders)
      for (auto id : *chatIds)
        if (!std::count(f->chatIds.begin(), f->chatIds.end(), id)) f->chatIds.push_back(id);
    return ok();
  });
}

}  // namespace sim
